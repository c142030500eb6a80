/*
 * Runs the registered benchmarks and prints their figures as one line of JSON after the usual
 * console table. The bench's own flags are taken out first, because they decide which save is used
 * and whether this process only builds one. The reporter then gathers the figures of each run, and
 * the outermost process adds the ones that have a bound. The exit code tells whether a benchmark
 * failed, not whether the bounds were met.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/EndOfWorld.h"
#include "bench/OwnProcess.h"

namespace {

/// Prints the usual table, and gathers each benchmark's milliseconds and counters.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Once set it stays set, so one failed run is enough to make the process return 1.
            failed = failed || run.error_occurred;
            // Runs with the same name share an entry, so the later one overwrites the figures of
            // the earlier.
            nlohmann::ordered_json& figure = figures[run.benchmark_name()];
            if (run.error_occurred) {
                figure["error"] = run.error_message;
                continue;
            }
            // The multiplier is the number of units in a second: 1e9 for nanoseconds gives a
            // factor of 1e-6, so 2,500,000 ns becomes 2.5 ms.
            const double toMilliseconds = 1000 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            figure["ms"] = Rounded(run.GetAdjustedRealTime() * toMilliseconds);
            figure["cpuMs"] = Rounded(run.GetAdjustedCPUTime() * toMilliseconds);
            // Counters go into the same object as the times, so one named "ms" or "cpuMs" would
            // replace the time.
            for (const auto& [name, counter] : run.counters) figure[name] = Rounded(counter.value);
        }
    }

    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool failed = false;

private:
    static double Rounded(double value) { return std::round(value * 1e6) / 1e6; }
};

/// A figure of the table that the game is held to, where it is found among the figures, and its bound.
struct Bound {
    std::string_view name;
    std::string_view benchmark;
    std::string_view counter;
    double atMost;
};

// Rows are matched by text with the names of benchmarks and counters. After a rename on one side
// only, the row drops out of the result with no error.
constexpr Bound kTable[] = {
    {"frameWithoutDrawingMedianMs", "GameFrameOfTheCrowd", "frameMedianMs", 0.45},
    {"frameWithoutDrawingP99Ms", "GameFrameOfTheCrowd", "frameP99Ms", 2},
    {"drawnFrameAtWidestZoomMs", "DrawnFrameAtWidestZoom", "drawMedianMs", 33},
    {"longestFrameOfAFirstPageOrALevelMs", "FirstPagesAndLevelsBought", "longestMs", 50},
    {"driverStartToReadySeconds", "StartToReady", "medianSeconds", 0.25},
    {"peakMemoryWithoutDrawingMiB", "GameFrameOfTheCrowd", "peakMiB", 55},
    {"peakMemoryInAWindowMiB", "PeakMemoryInAWindow", "peakMiB", 220},
};

/// The figures of the table that were measured, each with its bound, under "table".
nlohmann::ordered_json Table(const nlohmann::ordered_json& figures) {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const Bound& bound : kTable) {
        for (const auto& [name, figure] : figures.items()) {
            // The library appends settings after a slash, so "Name/iterations:1" is compared as
            // "Name"; a name without a slash is compared whole. A failed benchmark has only its
            // error, so it gives no row.
            if (name.substr(0, name.find('/')) != bound.benchmark || !figure.contains(bound.counter)) continue;
            const double value = figure[std::string(bound.counter)];
            table[std::string(bound.name)] = {
                {"value", value}, {"atMost", bound.atMost}, {"met", value <= bound.atMost}};
        }
    }
    return table;
}

/// Takes out the bench's own flags, which the library would refuse. Gives false when the process is to end.
bool TakeOwnFlags(int& argc, char** argv) {
    std::vector<char*> kept{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--in-own-process") {
            // Set before any benchmark runs, because it decides where the save is built and
            // whether the table is added.
            fm::bench::InOwnProcess() = true;
        } else if (flag == "--build-save" && i + 1 < argc) {
            // Makes this process the builder and ends it there, so arguments after the folder are
            // not read. Without a folder the flag is kept, and the library then reports it as
            // unknown.
            fm::bench::InOwnProcess() = true;
            fm::bench::BuildEndOfWorldSave(argv[++i]);
            return false;
        } else if (flag == "--save" && i + 1 < argc) {
            fm::bench::UseGivenSave(argv[++i]);
        } else if (flag.starts_with("--save=")) {
            fm::bench::UseGivenSave(std::string(flag.substr(7)));
        } else {
            kept.push_back(argv[i]);
        }
    }
    argc = static_cast<int>(kept.size());
    // Fits in place, since `kept` holds at most as many entries as argv did.
    std::copy(kept.begin(), kept.end(), argv);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Comes before Initialize, and inside the try because building a save can throw; the
        // message then goes to stderr and the status is 1.
        if (!TakeOwnFlags(argc, argv)) return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "furrowmint-bench: %s\n", error.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A process started for a single benchmark prints its bare figures; the bounds are applied
    // only in the one that started it.
    if (!fm::bench::InOwnProcess()) {
        const nlohmann::ordered_json table = Table(reporter.figures);
        if (!table.empty()) reporter.figures["table"] = table;
    }
    // Written last and without line breaks, so a reader can take the final line of the output as
    // the JSON.
    std::puts(reporter.figures.dump().c_str());
    return reporter.failed ? 1 : 0;
}
