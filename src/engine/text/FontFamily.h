#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/text/Typeface.h"

namespace fm {

/// Finds the glyph of any character: in one installed family if it can, or else in whichever font has it.
class FontFamily {
public:
    FontFamily(std::string name, bool bold) : name_(std::move(name)), bold_(bold) {}

    /// Blank for a character that is not meant to be seen, and an empty box for one that no font has.
    const Glyph& GlyphOf(char32_t code);
    /// Whether the character needs no other font.
    bool Covers(char32_t code);

private:
    Typeface* Face();
    Glyph Search(char32_t code);

    std::string name_;
    bool bold_;
    bool opened_ = false;
    Typeface* face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace fm
