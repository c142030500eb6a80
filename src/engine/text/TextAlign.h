#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace fm {

/// Where a text stands in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::string_view NamesOf(TextAlign) {
    return "top-left top top-right left center right bottom-left bottom bottom-right";
}

/// The shares of the spare room that go to the left of the text and above it.
inline Vec2 SpareShares(TextAlign align) {
    const int place = static_cast<int>(align);
    return Vec2(place % 3, place / 3) * 0.5f;
}

}  // namespace fm
