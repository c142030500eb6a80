/*
 * Fetches texts in the current language from GameManager and fills their numbered placeholders.
 * Format walks the pattern from left to right and lets Fill work out one placeholder at a time.
 * Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "foundation/text/ILocal.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "state/GameManager.h"

namespace fm {
namespace {

/// What stands for the inside of one pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<std::string_view> arguments) {
    constexpr std::string_view kPadding = ":D";
    const std::size_t padding = placeholder.find(kPadding);
    // Without ":D" the substring is the whole placeholder, so "0" and "0:D2" both give index 0.
    // Text that is no number becomes -1 and is refused below.
    const int index = ParseInt(placeholder.substr(0, padding)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;

    const bool isPadded = padding != std::string_view::npos;
    const int width = isPadded ? ParseInt(placeholder.substr(padding + kPadding.size())).value_or(0) : 0;
    std::string text(arguments.begin()[index]);
    // With D2, "5" becomes "05" while "123" stays whole.
    if (std::ssize(text) < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace

std::string ILocal::GetById(std::string_view id) {
    return GameManager::GetCurrentLanguageText(id);
}

std::string ILocal::GetById(std::string_view id, std::initializer_list<std::string_view> arguments) {
    return Format(GetById(id), arguments);
}

std::string ILocal::Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const std::size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
        // Doubled braces have to be tested first, or "{{0}}" would be taken for a placeholder
        // instead of giving "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
        } else if (close == std::string_view::npos) {
            text += rest[0];
            rest.remove_prefix(1);
        } else {
            const std::string_view written = rest.substr(0, close + 1);
            // For "{1:D2}" close is 5, so the four characters "1:D2" go to Fill.
            const std::optional<std::string> filled = Fill(written.substr(1, close - 1), arguments);
            if (!filled) Log::Error("no argument for {} in \"{}\"", written, pattern);
            text += filled.value_or(std::string(written));
            rest.remove_prefix(written.size());
        }
    }
    return text;
}

}  // namespace fm
