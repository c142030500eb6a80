/*
 * Times the loading of the game's configuration and reports the heap that it takes.
 */
#include <benchmark/benchmark.h>

#include "app/Session.h"
#include "bench/Measure.h"
#include "state/config/AllConfigInfo.h"

namespace fm {
namespace {

void LoadTablesAndTexts(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        const double before = bench::HeapMiB();
        const AllConfigInfo all = AllConfigInfo::Load();
        // The loaded data is still alive here, so this counts what it keeps and not what loading
        // used in passing.
        state.counters["MiB"] = bench::HeapMiB() - before;
    }
}
BENCHMARK(LoadTablesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
