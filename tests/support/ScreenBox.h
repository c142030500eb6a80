#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Json.h"

namespace fm {

/// A number of the driver's answer, whole or not.
inline double JsonNumber(const Json& value) {
    if (const auto* whole = value.As<std::int64_t>()) return static_cast<double>(*whole);
    return *value.As<double>();
}

/// A rectangle of the driver's `screen` answer, in pixels, with the path of what it belongs to.
struct ScreenBox {
    std::string path;
    double x, y, w, h;

    bool Overlaps(const ScreenBox& other) const {
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }
    bool Within(double width, double height) const { return x >= 0 && y >= 0 && x + w <= width && y + h <= height; }
    /// Whether this is part of the other, such as a button's own label.
    bool IsIn(const ScreenBox& other) const { return path.rfind(other.path + "/", 0) == 0; }
};

}  // namespace fm
