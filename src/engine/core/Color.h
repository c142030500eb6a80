#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fm {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From `0xRRGGBB`.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
    }

    /// From "#RRGGBB", "#RRGGBBAA" or a plain name such as "red", in any case.
    static std::optional<Color> Parse(std::string_view text);

    /// As "#RRGGBBAA".
    std::string ToHex() const;

    /// Four bytes with red in the lowest.
    std::uint32_t Pack() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace fm
