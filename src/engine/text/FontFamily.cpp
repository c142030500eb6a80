/*
 * Resolves characters to glyphs, opening the installed face on first need and keeping every answer
 * in glyphs_, blanks included. Search turns to another installed font only when the family's own
 * face lacks the character, whereas Covers asks the own face alone.
 */
#include "engine/text/FontFamily.h"

#include "engine/core/Log.h"
#include "engine/text/InstalledFonts.h"

namespace fm {
namespace {

/// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code < ' ' || within(0x7F, 0x9F) || within(0x200B, 0x200F) || within(0x2028, 0x202E) ||
           within(0x2060, 0x206F) || within(0xFE00, 0xFE0F) || code == 0xFEFF;
}

}  // namespace

const Glyph& FontFamily::GlyphOf(char32_t code) {
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) entry->second = Search(code);
    return entry->second;
}

bool FontFamily::Covers(char32_t code) {
    return IsInvisible(code) || (Face() && Face()->Has(code));
}

Typeface* FontFamily::Face() {
    // Marked as opened before the match, so a font that is not found is logged once and not
    // searched for again.
    if (std::exchange(opened_, true)) return face_;
    face_ = SystemOf<InstalledFonts>().Match(name_, bold_);
    if (!face_) Log::Error("No text can be drawn: install the font \"{}\".", name_);
    return face_;
}

Glyph FontFamily::Search(char32_t code) {
    if (IsInvisible(code) || !Face()) return {};
    if (!Face()->Has(code)) {
        Typeface* other = SystemOf<InstalledFonts>().Match(name_, bold_, code);
        // Match gives the nearest face, which may lack the character all the same.
        if (other && other->Has(code)) return other->GlyphOf(code);
    }
    return Face()->GlyphOf(code);
}

}  // namespace fm
