#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/TextAlign.h"
#include "engine/text/Typeface.h"

namespace fm {

/// The box that a text is set in, and how.
struct TextSetting {
    Vec2 box;
    float size = 0;
    /// Below `size`, the text shrinks as far as this to fit the box.
    float minSize = 0;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Center;
    bool wrap = true;

    bool operator==(const TextSetting&) const = default;
};

/// A glyph in its place in a text box, with its size and its look.
struct PlacedGlyph {
    Glyph glyph;
    /// The start of its baseline, from the box's lower left corner.
    Vec2 pen;
    float size = 0;
    std::optional<Color> color;
    /// How much each side of its strokes is thickened, as a share of its size.
    float thickening = 0;
};

/// A text set in a box.
struct TextLayout {
    /// One for each code point, also for spaces and line ends.
    std::vector<PlacedGlyph> glyphs;
    /// The room that the lines take.
    Vec2 extent;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// False if it is larger than the box, or a word had to be split.
    bool fits = true;
};

}  // namespace fm
