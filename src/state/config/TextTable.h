#pragma once

#include <string>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "state/config/Language.h"

namespace fm {

/// One text in every language. A backslash and an "n" stand for a line break, and "{0}" for an argument.
struct TextConfig {
    /// Empty for a language that has no texts.
    std::string_view In(Language language) const;

    std::string id;
    std::string chinese;
    std::string tradeChinese;
    std::string english;
    std::string japanese;
    std::string korean;
    SourceLocation where;
};

/// Every text of the game.
class TextTable {
public:
    /// Reads `assets/texts/texts.csv`, whose rows may stand in any order. Throws an `AssetError` for a broken row or
    /// an id that is used twice.
    static TextTable Load();

    Ptr<const TextConfig> Find(std::string_view id) const;

    int Count() const { return rows_.Count(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    List<TextConfig> rows_;
};

}  // namespace fm
