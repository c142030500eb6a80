#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "bench/Measure.h"
#include "drive/Driver.h"

// The save that the figures of the last world are measured on, and what the benchmarks of it share.

namespace fm::bench {

/// The least crowd that the figures of the last world are taken at.
constexpr int kCrowd = 300;

/// A save to measure on in place of the one that is built: `--save DIR` or FURROWMINT_BENCH_SAVE.
void UseGivenSave(std::string folder);

/// Builds the save into that folder, in this process.
void BuildEndOfWorldSave(const std::string& folder);
/// Builds the save unless it is given or built, and hands it to the processes that this one starts.
void PrepareEndOfWorldSave();
/// A fresh copy of the save at the end of the last world, in a folder of its own that lives as long as the process.
/// Unless a save is given, the first call builds it: every farm bought and far up its levels, the car park and the
/// gate near their tops, and then two minutes of the bot's play with coins to spare, which raises the rest.
std::string CopyOfEndOfWorldSave();
/// A driver on such a copy, at a fixed seed and clock; not yet booted.
DriverOptions EndOfWorldOptions();

/// Runs a command and gives its answer; throws on a failure.
nlohmann::json Put(Driver& driver, const std::string& line);

/// Runs the game until its world has started, with ads skipped, purchases cancelled and coins to spare.
void StartWithCoinsToSpare(Driver& driver);

/// The customers on the map now.
int Customers();
/// Calls the train that brings a crowd, if it is not on its way.
void CallTrain();
/// Runs the game until at least this many customers are on the map. The cars alone keep about 200 in the last world,
/// and the gate sends away those who wait too long, so a larger crowd needs the train, called whenever it is free.
void FillTo(Driver& driver, int count, bool withTrain);

/// Throws unless the game is in the last world with no fault and no logged error.
void ExpectSound(Driver& driver);

}  // namespace fm::bench
