/*
 * Asks libunibreak where lines may end, then withdraws the allowed breaks that BelongTogether
 * rejects; forced ones stay.
 */
#include "engine/text/LineBreaks.h"

#include <string>

#include <linebreak.h>

namespace fm {
namespace {

bool IsHangul(char32_t code) {
    // Whole syllables, then the letters that stand alone.
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E);
}

/// The standard rules would part the syllables of a Korean word, and the halves of "3/5" or "120/min".
bool BelongTogether(char32_t before, char32_t after) {
    // The test for a space keeps the break between two Korean words, which falls after the space.
    return before == '/' || (before != ' ' && (IsHangul(before) || IsHangul(after)));
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) {
    if (text.empty()) return {};
    // The library must be set up before its first use; a static does this once.
    [[maybe_unused]] static const bool initialised = (init_linebreak(), true);

    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::string found(codes.size(), LINEBREAK_NOBREAK);
    // The language is copied because a view need not end in a null character.
    set_linebreaks_utf32(codes.data(), codes.size(), std::string(language).c_str(), found.data());

    std::vector<LineBreak> breaks(text.size(), LineBreak::Never);
    // The last character has no successor to test and stays Never, as the text ends there anyway.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (found[i] == LINEBREAK_MUSTBREAK) breaks[i] = LineBreak::Forced;
        if (found[i] == LINEBREAK_ALLOWBREAK && !BelongTogether(text[i], text[i + 1])) breaks[i] = LineBreak::Allowed;
    }
    return breaks;
}

}  // namespace fm
