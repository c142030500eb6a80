#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/EndOfWorld.h"
#include "bench/Measure.h"
#include "bench/OwnProcess.h"
#include "drive/Driver.h"

namespace fm {
namespace {

using namespace bench;

/// From the first world into each of the others and back, and then twice more: twenty loads.
constexpr int kVisits[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 9};
constexpr int kEveryWorldSeen = 8;
/// In each world, long enough for cars and customers to come.
constexpr double kStaySeconds = 20;

/// Real milliseconds from the request for a world to its start.
double MillisecondsToLoad(Driver& driver, int world) {
    return MillisecondsOf([&] {
        Put(driver, "world " + std::to_string(world));
        Put(driver, "ready");
    });
}

/// Twenty world loads in one run, each with the three farms that every world has open. Load times include the
/// game's own second of waiting and the loading page's bar, which run in game time and so cost little here. The
/// nodes and the heap are read on each arrival back in the first world.
void TwentyWorldLoadsHere(benchmark::State& state) {
    Driver driver(DriverOptions{});
    Put(driver, R"(put save farmInfoSaveDataKey [{"isBuy":true},{"isBuy":true},{"isBuy":true}])");
    Put(driver, "ready");
    const nlohmann::json first = Put(driver, "state");
    std::vector<double> loads;
    double heapOnceAllSeen = 0;
    nlohmann::json last;
    for (int visit = 0; visit < static_cast<int>(std::size(kVisits)); ++visit) {
        loads.push_back(MillisecondsToLoad(driver, kVisits[visit]));
        Put(driver, "wait " + std::to_string(kStaySeconds));
        loads.push_back(MillisecondsToLoad(driver, 1));
        last = Put(driver, "state");
        if (visit + 1 == kEveryWorldSeen) heapOnceAllSeen = HeapMiB();
        Put(driver, "wait " + std::to_string(kStaySeconds));
    }
    state.counters["loads"] = static_cast<double>(loads.size());
    state.counters["loadMedianMs"] = Share(loads, 0.5);
    state.counters["loadMaxMs"] = Share(loads, 1);
    state.counters["nodesFirst"] = first["nodes"].get<double>();
    state.counters["nodesLast"] = last["nodes"].get<double>();
    state.counters["objectsFirst"] = first["objects"].get<double>();
    state.counters["objectsLast"] = last["objects"].get<double>();
    state.counters["residentFirstMB"] = first["residentMB"].get<double>();
    state.counters["residentLastMB"] = last["residentMB"].get<double>();
    state.counters["heapOnceAllSeenMB"] = heapOnceAllSeen;
    state.counters["heapLastMB"] = HeapMiB();
    if (last["faults"] != 0 || last["errors"] != 0)
        throw std::runtime_error("the game logged faults or errors: " + last.dump());
    driver.End({.killed = true});
}
[[maybe_unused]] const auto* const kTwentyWorldLoads =
    BenchmarkInOwnProcess("TwentyWorldLoads", TwentyWorldLoadsHere, {.onTheSave = false});

}  // namespace
}  // namespace fm
