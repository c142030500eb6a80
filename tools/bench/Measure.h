#pragma once

#include <chrono>
#include <vector>

// What the benchmarks measure with.

namespace fm::bench {

using Clock = std::chrono::steady_clock;

/// A duration in milliseconds.
double Milliseconds(Clock::duration duration);

/// The real milliseconds that `work` takes.
template <class Work>
double MillisecondsOf(Work&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

/// The value at that share of the sorted values, 0.5 for the median.
double Share(std::vector<double> values, double share);

/// The memory that the heap has handed out now, in MiB.
double HeapMiB();

}  // namespace fm::bench
