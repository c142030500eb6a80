#include <cmath>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

/// Prints the usual table, and gathers each benchmark's milliseconds and counters.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
            if (run.error_occurred) continue;
            const double toMilliseconds = 1000 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            nlohmann::ordered_json& figure = figures[run.benchmark_name()];
            figure["ms"] = Rounded(run.GetAdjustedRealTime() * toMilliseconds);
            figure["cpuMs"] = Rounded(run.GetAdjustedCPUTime() * toMilliseconds);
            for (const auto& [name, counter] : run.counters) figure[name] = Rounded(counter.value);
        }
    }

    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    bool failed = false;

private:
    static double Rounded(double value) { return std::round(value * 1e6) / 1e6; }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::puts(reporter.figures.dump().c_str());
    return reporter.failed ? 1 : 0;
}
