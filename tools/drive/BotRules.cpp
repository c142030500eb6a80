/*
 * Matches a button's path, name by name from its end, to a row of the bot's table, and reads from
 * the stored preferences whether that row's place is open yet.
 */
#include "drive/BotRules.h"

#include "engine/storage/Storage.h"

namespace fm::bot {
namespace {

/// Whether the path ends in these names; "*" stands for any one name.
bool EndsIn(std::string_view path, std::string_view end) {
    while (!end.empty()) {
        const std::size_t endMark = end.rfind('/');
        const std::size_t pathMark = path.rfind('/');
        const std::string_view name = end.substr(endMark == std::string_view::npos ? 0 : endMark + 1);
        const std::string_view own = path.substr(pathMark == std::string_view::npos ? 0 : pathMark + 1);
        if (name != "*" && name != own) return false;
        // Names further up the path are ignored: "getBtn" fits "a/getBtn".
        if (endMark == std::string_view::npos) return true;
        if (pathMark == std::string_view::npos) return false;
        end = end.substr(0, endMark);
        path = path.substr(0, pathMark);
    }
    return true;
}

}  // namespace

const Rule* RuleOf(std::string path) {
    constexpr std::string_view kCloneMark = "(Clone)";
    for (std::size_t mark; (mark = path.find(kCloneMark)) != std::string::npos;) path.erase(mark, kCloneMark.size());
    // An Avoid row such as "buyRow/buyBtn" must stand above plain "buyBtn". Callers compare the
    // returned address, so it must point into kRules.
    for (const Rule& rule : kRules) {
        if (EndsIn(path, rule.pathEnd)) return &rule;
    }
    return nullptr;
}

bool IsShown(const Rule& rule) {
    // A preference that holds no value counts as 0, not shown.
    return rule.shownBy.empty() || Storage::Read<int>(StorageTable::Preferences, rule.shownBy).value_or(0) == 1;
}

}  // namespace fm::bot
