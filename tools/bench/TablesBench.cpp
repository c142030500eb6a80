#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/Session.h"
#include "state/config/AllConfigInfo.h"

namespace fm {
namespace {

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void LoadTablesAndTexts(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        const double before = HeapMiB();
        const AllConfigInfo all = AllConfigInfo::Load();
        state.counters["MiB"] = HeapMiB() - before;
    }
}
BENCHMARK(LoadTablesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fm
