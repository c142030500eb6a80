/*
 * Reduces a locale to lower case with `_` separators and returns the language of the first table
 * prefix that matches it, or English.
 */
#include "state/SystemLanguage.h"

#include <utility>

#include "engine/core/Strings.h"

namespace fm {
namespace {

/// The first that matches counts.
constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"zh_hant", Language::ChineseTraditional},
    {"zh_tw", Language::ChineseTraditional},
    {"zh_hk", Language::ChineseTraditional},
    {"zh_mo", Language::ChineseTraditional},
    {"zh", Language::Chinese},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"pt", Language::Portugues},
    {"de", Language::Deutsch},
    {"ru", Language::Pyccknn},
    {"fr", Language::French},
    {"vi", Language::Vietnamese},
    {"th", Language::Thai},
};

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    // The closing `_` lets a prefix match whole parts only: "de" becomes "de_" and matches, "den_"
    // does not, and the index below stays in range.
    const std::string name = ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_") + '_';
    for (const auto& [prefix, language] : kLanguages) {
        if (name.starts_with(prefix) && name[prefix.size()] == '_') return language;
    }
    return Language::English;
}

}  // namespace fm
