#include "state/config/loading/Curve.h"

#include <cmath>

namespace fm {
namespace {

constexpr int kDigits = 4;

double Rounded(double value) {
    if (value == 0) return 0;
    const double decimals = kDigits - 1 - std::floor(std::log10(std::abs(value)));
    // Only whole powers of ten are exact, so never scale by a fraction.
    const double scale = std::pow(10.0, std::abs(decimals));
    return decimals > 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale;
}

}  // namespace

double OnCurve(double from, double to, double part) {
    if (from == to) return from;
    return Rounded(from > 0 && to > 0 ? from * std::pow(to / from, part) : from + (to - from) * part);
}

}  // namespace fm
