#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace fm {

/// One code point, with what the tags around it ask for.
struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

/// Reads `<color=red>`, `<color=#RRGGBB>`, `<size=40>` and `<b>` with their closing tags, in any case. Anything else
/// between angle brackets is ordinary text, and a tag that is never closed lasts to the end.
std::vector<StyledChar> ParseRichText(std::string_view text);

/// Takes every character as it stands.
std::vector<StyledChar> ParsePlainText(std::string_view text);

}  // namespace fm
