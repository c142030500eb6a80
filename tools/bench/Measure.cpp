/*
 * Turns clock durations into milliseconds, picks a value by rank and asks the C library for the
 * heap in use.
 */
#include "bench/Measure.h"

#include <algorithm>

#include <malloc.h>

namespace fm::bench {

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Share(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest index: for four values the median is 0.5 * 3 + 0.5 = 2, the third.
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped on their own are counted apart from the rest, so both are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace fm::bench
