/*
 * Turns colours into text and packed bytes and back. ToByte is the shared step by which float
 * channels become bytes, so ToHex and Pack round alike. Parse goes the other way through FromHex
 * and gives nothing for text that it cannot read.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace fm {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080}, {"red", 0xFF0000},
    {"green", 0x00FF00}, {"yellow", 0xFFFF00}, {"blue", 0x0000FF}, {"orange", 0xFFA500},
};

std::uint32_t ToByte(float channel) {
    // The half rounds to the nearest byte, since ToInt cuts the fraction off: 0.5 gives 128.
    return static_cast<std::uint32_t>(ToInt(Clamp01(channel) * 255 + 0.5f));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('#')) {
        const std::string lower = ToLower(text);
        for (const auto& [name, rgb] : kNamedColors) {
            if (name == lower) return FromHex(rgb);
        }
        return std::nullopt;
    }

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // A number too big for 32 bits still ends at `end`, but its length then fails both size checks
    // below, as does empty text.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 6) return FromHex(value);
    // The shift drops the alpha byte, so "#FF000080" gives red with alpha 128/255.
    if (text.size() == 8) return FromHex(value >> 8).WithAlpha((value & 0xFF) / 255.0f);
    return std::nullopt;
}

std::string Color::ToHex() const {
    // Every colour that the markup works out is written so.
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex(9, '#');
    int at = 1;
    for (const float channel : {r, g, b, a}) {
        const auto byte = static_cast<unsigned>(ToByte(channel));
        hex[at++] = kDigits[byte >> 4];
        hex[at++] = kDigits[byte & 0xF];
    }
    return hex;
}

std::uint32_t Color::Pack() const {
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace fm
