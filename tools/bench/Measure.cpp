#include "bench/Measure.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <malloc.h>

namespace fm::bench {

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Share(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double PeakResidentMiB() {
    // Unlike the peak that the system reports to a parent, this leaves out what the process held before it started
    // its program, which is the memory of the bench that started it.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_not_of(" \t", 6))) / 1024;
    }
    return 0;
}

}  // namespace fm::bench
