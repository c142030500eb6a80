#pragma once

#include <chrono>
#include <vector>

// What the benchmarks measure with.

namespace fm::bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration);
/// The value at that share of the sorted values, 0.5 for the median.
double Share(std::vector<double> values, double share);

}  // namespace fm::bench
