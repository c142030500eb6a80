#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fm {

/// Pixels in memory, the top row first, each as `Color::Pack` gives it but with its colour multiplied by its alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Writes an opaque bitmap. Throws a `std::runtime_error` that says why it could not.
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace fm
