#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "bench/OwnProcess.h"
#include "drive/Driver.h"

namespace fm {
namespace {

using Clock = std::chrono::steady_clock;

/// From the first world into each of the others and back, and then twice more: twenty loads.
constexpr int kVisits[] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 9};
constexpr int kEveryWorldSeen = 8;
/// In each world, long enough for cars and customers to come.
constexpr double kStaySeconds = 20;

nlohmann::json Run(Driver& driver, const std::string& line) {
    const Reply reply = driver.Run(line);
    if (!reply.error.empty()) throw std::runtime_error(line + ": " + reply.error);
    return nlohmann::json::parse(reply.json);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// Real milliseconds from the request for a world to its start, and then a stay in it.
double LoadAndStay(Driver& driver, int world) {
    const Clock::time_point start = Clock::now();
    Run(driver, "world " + std::to_string(world));
    Run(driver, "ready");
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Run(driver, "wait " + std::to_string(kStaySeconds));
    return milliseconds;
}

/// Twenty world loads in one run, each with the three farms that every world has open. Load times include the
/// game's own second of waiting and the loading page's bar, which run in game time and so cost little here. The
/// nodes and the heap are read on each arrival back in the first world.
void TwentyWorldLoadsHere(benchmark::State& state) {
    Driver driver(DriverOptions{});
    Run(driver, R"(put save farmInfoSaveDataKey [{"isBuy":true},{"isBuy":true},{"isBuy":true}])");
    Run(driver, "ready");
    const nlohmann::json first = Run(driver, "state");
    std::vector<double> loads;
    double heapOnceAllSeen = 0;
    nlohmann::json last;
    for (int visit = 0; visit < static_cast<int>(std::size(kVisits)); ++visit) {
        loads.push_back(LoadAndStay(driver, kVisits[visit]));
        const Clock::time_point start = Clock::now();
        Run(driver, "world 1");
        Run(driver, "ready");
        loads.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        last = Run(driver, "state");
        if (visit + 1 == kEveryWorldSeen) heapOnceAllSeen = HeapMegabytes();
        Run(driver, "wait " + std::to_string(kStaySeconds));
    }
    std::sort(loads.begin(), loads.end());
    state.counters["loads"] = static_cast<double>(loads.size());
    state.counters["loadMedianMs"] = loads[loads.size() / 2];
    state.counters["loadMaxMs"] = loads.back();
    state.counters["nodesFirst"] = first["nodes"].get<double>();
    state.counters["nodesLast"] = last["nodes"].get<double>();
    state.counters["objectsFirst"] = first["objects"].get<double>();
    state.counters["objectsLast"] = last["objects"].get<double>();
    state.counters["residentFirstMB"] = first["residentMB"].get<double>();
    state.counters["residentLastMB"] = last["residentMB"].get<double>();
    state.counters["heapOnceAllSeenMB"] = heapOnceAllSeen;
    state.counters["heapLastMB"] = HeapMegabytes();
    if (last["faults"] != 0 || last["errors"] != 0)
        throw std::runtime_error("the game logged faults or errors: " + last.dump());
    driver.End({.killed = true});
}
[[maybe_unused]] const auto* const kTwentyWorldLoads =
    bench::BenchmarkInOwnProcess("TwentyWorldLoads", TwentyWorldLoadsHere, {.onTheSave = false});

}  // namespace
}  // namespace fm
