#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace fm {

/// A preference that is kept as text, through a `parse` that gives an optional. An absent or empty one gives nothing;
/// so does a malformed one, which is logged.
template <class Parse>
auto ReadStoredText(std::string_view key, Parse parse) -> decltype(parse(std::string{})) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) return std::nullopt;
    auto value = parse(text);
    if (!value) Log::Error("the stored value of {} cannot be read and is ignored: {}", key, text);
    return value;
}

/// A preference in the form "yyyy-MM-dd HH:mm:ss".
inline std::optional<DateTime> ReadStoredDate(std::string_view key) {
    return ReadStoredText(key, DateTime::Parse);
}

}  // namespace fm
