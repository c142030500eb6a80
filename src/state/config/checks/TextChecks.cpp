/*
 * Checks each row of the text table in every language of kTextLanguages, then the text ids that
 * the built-in tables hold. A translation needs content, the placeholders of the English text and
 * a glyph for what it shows. The ids of the built-in tables go through the checker's ExpectText,
 * as those of other tables do.
 */
#include <set>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/text/Font.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/MainTask.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/Upgrade.h"
#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

// Each result runs from an opening brace up to the closing one but without it, so "{0} of {1}"
// gives "{0" and "{1". An unclosed brace takes the rest of the text. A set leaves out order and
// repeats, so a translation may move a placeholder. The views point into `text`, which must
// outlive them.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    std::set<std::string_view> placeholders;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        placeholders.insert(text.substr(open, text.find('}', open) - open));
    }
    return placeholders;
}

void CheckTranslation(ConfigChecker& check, const TextConfig& row, Language language) {
    const std::string_view text = row.In(language);
    const std::string_view code = LanguageCode(language);
    const auto problem = [&](std::string_view what) { return fmt::format("text {} in {} {}", row.id, code, what); };
    // A blank text stops here, or it could be reported a second time for its placeholders.
    if (!check.Expect(!Trim(text).empty(), row.where, problem("is empty"))) return;

    check.Expect(PlaceholdersOf(text) == PlaceholdersOf(row.english), row.where,
                 problem("has other placeholders than in English"));
    const std::string missing = Font{}.MissingGlyphs(text, code);
    check.Expect(missing.empty(), row.where, problem("has no glyph for " + missing));
}

/// A built-in table is located by its name and its row, counted from 1.
void CheckBuiltInIds(ConfigChecker& check, std::string_view table, const auto& column) {
    for (int row = 0; row < column.Count(); ++row) check.ExpectText(fmt::format("{}", column[row]), {table, row + 1});
}

}  // namespace

void CheckTexts(ConfigChecker& check) {
    for (const TextConfig& row : check.all.textConfigs) {
        for (const Language language : kTextLanguages) CheckTranslation(check, row, language);
    }
    CheckBuiltInIds(check, "Upgrade", Upgrade::name);
    CheckBuiltInIds(check, "Upgrade", Upgrade::desc);
    CheckBuiltInIds(check, "Upgrade", Upgrade::typedes);
    CheckBuiltInIds(check, "ManagerExcel", ManagerExcel::name);
    CheckBuiltInIds(check, "FarmLittle", FarmLittle::Name);
    CheckBuiltInIds(check, "FarmLittle", FarmLittle::Des);
    CheckBuiltInIds(check, "MainTask", MainTask::des);
    CheckBuiltInIds(check, "MainTask", MainTask::destip);
}

}  // namespace fm
