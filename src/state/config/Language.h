#pragma once

#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The numbers are stored in saves.
enum class Language {
    None = 0,
    Chinese = 1,
    English = 2,
    ChineseTraditional = 3,
    Portugues = 4,
    Deutsch = 5,
    Svenska = 6,
    Pyccknn = 7,
    Korean = 8,
    French = 9,
    Japanese = 10,
    Vietnamese = 11,
    Thai = 12,
};

/// The languages that have texts.
inline constexpr Array kTextLanguages{Language::English, Language::Chinese, Language::ChineseTraditional,
                                      Language::Japanese, Language::Korean};

/// The name by which `Font` knows a language. Those without texts are drawn as English.
constexpr std::string_view LanguageCode(Language language) {
    switch (language) {
        case Language::Chinese: return "zh-CN";
        case Language::ChineseTraditional: return "zh-TW";
        case Language::Japanese: return "ja";
        case Language::Korean: return "ko";
        default: return "en";
    }
}

}  // namespace fm
