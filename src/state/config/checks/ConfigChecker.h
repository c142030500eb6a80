#pragma once

#include <string>
#include <string_view>

#include "state/config/AllConfigInfo.h"

namespace fm {

/// What the checks share: the tables, and the problems found so far.
class ConfigChecker {
public:
    explicit ConfigChecker(const AllConfigInfo& tables) : all(tables) {}

    /// Notes a problem unless the rule holds, and tells whether it does.
    bool Expect(bool holds, SourceLocation where, std::string_view rule);
    void ExpectText(std::string_view id, SourceLocation where);
    void ExpectCoins(int item, double amount, SourceLocation where);
    void ExpectItem(int item, SourceLocation where);
    void ExpectCondition(int id, SourceLocation where);
    void ExpectPosition(std::string_view position, SourceLocation where);
    /// The numbers of a list between commas, which must have some.
    List<int> ExpectNumbers(std::string_view list, SourceLocation where);

    /// The ids must count up from `first` without a gap, over at least `rows` rows.
    template <class Row>
    void ExpectNumbered(const Table<Row>& table, int first, int rows) {
        Expect(table.Count() >= rows, table.Where(), "the table needs at least " + std::to_string(rows) + " rows");
        for (int i = 0; i < table.Count(); ++i) {
            const std::string rule = "this row's id must be " + std::to_string(first + i);
            if (!Expect(table[i].id == first + i, table.Where(table[i]), rule)) return;
        }
    }

    /// A level table must have the row with an id.
    template <class Row>
    void ExpectLevel(const Table<Row>& table, int owner, int level, int stride) {
        Expect(static_cast<bool>(table.Find(owner * stride + level)), table.Where(),
               "level " + std::to_string(level) + " is missing for " + std::to_string(owner));
    }

    /// Whether a farm exists in a world.
    bool HasFarm(int world, int farmId) const;

    const AllConfigInfo& all;
    List<std::string> problems;
};

void CheckTexts(ConfigChecker& check);
void CheckWorlds(ConfigChecker& check);
void CheckFarms(ConfigChecker& check);
void CheckTraffic(ConfigChecker& check);
void CheckTasks(ConfigChecker& check);
void CheckShop(ConfigChecker& check);
void CheckArt(ConfigChecker& check);

}  // namespace fm
