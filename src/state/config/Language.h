#pragma once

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

}  // namespace fm
