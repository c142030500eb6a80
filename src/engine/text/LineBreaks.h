#pragma once

#include <string_view>
#include <vector>

namespace fm {

enum class LineBreak : char { Never, Allowed, Forced };

/// Whether a line may end after each character, by the rules of the language. Korean breaks only between words.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language);

}  // namespace fm
