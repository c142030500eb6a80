#pragma once

#include <string_view>
#include <vector>

#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace fm {

class FontFamily;

/// A text whose glyphs and possible line ends are known, ready to be set at any size.
class Paragraph {
public:
    /// The height of a line, and how far its middle lies above its baseline, as shares of the font size.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kMiddle = 0.37f;

    Paragraph(std::vector<StyledChar> chars, FontFamily& family, std::string_view language);

    /// The room that it takes at its full size, in the width of the box if it wraps.
    Vec2 Measure(const TextSetting& setting) const;
    /// The lines are made about equally long if they are centred, or if the last would be a mere stub. Chinese and
    /// Japanese fill each line instead, and only keep the last from being a stub.
    TextLayout Set(const TextSetting& setting) const;

private:
    /// One line of the laid-out text: the characters it holds and its size.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// The font size of its largest character.
        float size = 0;
        bool splitsWord = false;
    };
    using Lines = std::vector<Line>;
    /// The font size, and the factor by which it and all sizes in tags have shrunk.
    struct Scale {
        float size;
        float factor = 1;
    };

    float SizeOf(std::size_t index, Scale scale) const;
    float AdvanceOf(std::size_t index, Scale scale) const;
    Line NextLine(std::size_t begin, Scale scale, float width) const;
    Lines Break(Scale scale, float width) const;
    Lines Balance(Lines lines, Scale scale) const;
    /// The characters from `begin` to `end` as one line.
    Line Span(std::size_t begin, std::size_t end, Scale scale) const;
    /// Moves the last break back so that the last line is no stub, where that is cheap.
    Lines Unstub(Lines lines, Scale scale, float width) const;
    Scale Shrink(const TextSetting& setting) const;
    static Vec2 Extent(const Lines& lines, float lineSpacing);
    static bool Fit(const Lines& lines, const TextSetting& setting);

    std::vector<StyledChar> chars_;
    std::vector<Glyph> glyphs_;
    std::vector<LineBreak> breaks_;
    /// It holds Chinese or Japanese.
    bool breaksAnywhere_ = false;
};

}  // namespace fm
