#pragma once

namespace fm {

/// How far `level` lies on the way from one level to another, from 0 to 1.
constexpr double PartOfWay(int from, int to, int level) {
    return static_cast<double>(level - from) / (to - from);
}

/// A value between two key levels, rounded to four digits. It changes by the same factor at each level, or by the
/// same amount if either end is 0.
double OnCurve(double from, double to, double part);

}  // namespace fm
