#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

// The game boots once in a process, so each benchmark that boots it runs in a process of its own: the bench starts
// itself again for that one benchmark and takes over its figures, and adds the peak memory of that process.

namespace fm::bench {

/// Set in a process that the bench started for one benchmark.
bool& InOwnProcess();

/// How a benchmark that boots the game is run.
struct OwnProcessPlan {
    /// Whether it plays on the save of the last world, which is then prepared first.
    bool onTheSave = true;
    /// What the starting process sets up for it, if anything.
    void (*beforehand)() = nullptr;
};

/// Registers the benchmark `name`, which runs `once` a single time, in a process of its own. There a throw from `once`
/// skips the benchmark with its message; here the figures of that process are taken over, with `peakMiB`, the most
/// memory that it held.
benchmark::internal::Benchmark* BenchmarkInOwnProcess(const char* name, void (*once)(benchmark::State&),
                                                      OwnProcessPlan plan = {});

/// What a program that the bench started did, and what it cost.
struct ChildRun {
    std::string output;
    int status = 0;
    double peakMiB = 0;
    double seconds = 0;
    /// From the start to the first line of its output.
    double firstLineSeconds = 0;
};

/// Runs a program, gives it `input`, closes its input after its first line of output if `closeAfterFirstLine`, and
/// waits for its end. Its errors go to ours.
ChildRun RunChild(const std::vector<std::string>& arguments, const std::string& input = {},
                  bool closeAfterFirstLine = false);

/// The folder that this program lies in.
std::string ProgramFolder();

/// Makes sure that a display is there for a window: without one, starts a virtual one for the rest of the run.
void EnsureDisplay();

}  // namespace fm::bench
