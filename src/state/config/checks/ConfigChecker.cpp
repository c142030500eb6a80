/*
 * Holds the basic rules that the table checks are made of. They all report through
 * ConfigChecker::Expect, which adds to the problems and lets the checks go on, so one run can
 * gather many faults.
 */
#include "state/config/checks/ConfigChecker.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace fm {
namespace {

constexpr int kCoin = 1;
// Stands for "no condition", so it passes without a lookup.
constexpr int kNoCondition = -1;

}  // namespace

bool ConfigChecker::Expect(bool holds, SourceLocation where, std::string_view rule) {
    if (holds) return true;
    // One line of a level table stands for many rows, and is reported once.
    std::string problem = AssetError(where, rule).what();
    if (!problems.Contains(problem)) problems.push_back(std::move(problem));
    return false;
}

void ConfigChecker::ExpectText(std::string_view id, SourceLocation where) {
    Expect(static_cast<bool>(all.textConfigs.Find(id)), where, fmt::format("there is no text \"{}\"", id));
}

// Zero passes here; callers that need a real price check for that themselves.
void ConfigChecker::ExpectCoins(int item, double amount, SourceLocation where) {
    Expect(item == kCoin, where, "this is always paid in coins, so its item must be 1");
    Expect(amount >= 0, where, "a cost cannot be negative");
}

void ConfigChecker::ExpectItem(int item, SourceLocation where) {
    Expect(static_cast<bool>(all.itemConfigs.Find(item)), where, fmt::format("there is no item {}", item));
}

void ConfigChecker::ExpectCondition(int id, SourceLocation where) {
    Expect(id == kNoCondition || all.conditionConfigs.Find(id), where, fmt::format("there is no condition {}", id));
}

// A list such as "1,x,3" gives two problems, one for the bad piece and one because the list then
// comes back empty.
void ConfigChecker::ExpectPosition(std::string_view position, SourceLocation where) {
    Expect(ExpectNumbers(position, where).Count() == 3, where, "a position is three whole numbers");
}

// One bad piece discards the numbers before it too, so callers never work on half a list.
List<int> ConfigChecker::ExpectNumbers(std::string_view list, SourceLocation where) {
    List<int> numbers;
    for (const std::string& piece : Split(list, ',')) {
        const std::optional<int> number = ParseInt(piece);
        if (!Expect(number.has_value(), where, fmt::format("\"{}\" must hold whole numbers", list))) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// An unknown farm, or a piece that is not a number, simply counts as no; nothing is reported. With
// worldIds "1,2" the farm is in world 2 but not in world 3.
bool ConfigChecker::HasFarm(int world, int farmId) const {
    const Ptr<const FarmBaseConfig> farm = all.farmConfigs.Find(farmId);
    return farm && std::ranges::any_of(Split(farm->worldIds, ','),
                                       [world](const std::string& piece) { return ParseInt(piece) == world; });
}

}  // namespace fm
