/*
 * Checks the farm tables and the tables that hang on them: price levels, grades, other level
 * tables, crops, workers and customers. CheckFarms first settles that the farm ids run from 0
 * without a gap, and then goes from single farms to their levels and grades. Most level tables are
 * keyed by farm x kFarmKeyStride + level, which is how a row is found from its farm and a farm
 * from its row. A failed rule is noted and the later checks still run, so each one has to cope
 * with rows that are missing or wrong.
 */
#include <fmt/core.h>

#include "state/config/builtin/FarmLimit.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

/// The cards, the output levels and the ground plan all count on this number.
constexpr int kFarms = FarmLimit::kRows;
// The farmer level table must reach this level on every farm.
constexpr int kPlots = 5;
/// The price level that the last output level asks for.
constexpr int kLeastTopLevel = 3000;

void CheckFarm(ConfigChecker& check, const FarmBaseConfig& farm) {
    const SourceLocation where = check.all.farmConfigs.Where(farm);
    check.ExpectText(farm.nameId, where);
    check.ExpectText(farm.des, where);
    check.ExpectCoins(farm.buyCostId, farm.buyCostNum, where);
    check.ExpectCondition(farm.conditionId, where);
    check.ExpectPosition(farm.position, where);
    check.Expect(farm.gridId == farm.id, where, "gridId must equal id");
    check.Expect(farm.buyCostNum > 0 && farm.maxQueueLenght > 0, where,
                 "buyCostNum and maxQueueLenght must be above 0");
    // Rules of the form "id == 0 or ..." bind only the other farms; this one lets farm 0 go
    // without a farmtime.
    check.Expect(farm.id == 0 || farm.farmtime > 0, where, "farmtime must be above 0");
    check.Expect(farm.id != 0 || farm.farmType == CropType::Plant, where, "the power boost needs plants on farm 0");
    // Counts the workers whose job is this farm's type; one is enough.
    check.Expect(std::ranges::count(check.all.farmerConfigs, farm.farmType, &FarmerConfig::job) > 0, where,
                 "no worker has this job");

    for (const int world : check.ExpectNumbers(farm.worldIds, where)) {
        check.Expect(static_cast<bool>(check.all.rebirthConfigs.Find(world)), where,
                     fmt::format("there is no world {}", world));
        // Asked of each farm in turn, this makes the farms of a world run from farm 0 without a
        // gap: farm 3 in world 2 needs farm 2 there, which in turn needs farm 1.
        check.Expect(farm.id == 0 || check.HasFarm(world, farm.id - 1), where,
                     fmt::format("world {} lacks the farm before this one", world));
    }
}

void CheckPriceLevels(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    // Only the key levels are checked row by row; the length of a farm's level range is asked
    // through MaxLevel below.
    const Table<FarmPriceLevelConfig>& keyLevels = all.farmPriceLevelConfigs.KeyLevels();
    for (const FarmPriceLevelConfig& row : keyLevels) {
        const SourceLocation where = keyLevels.Where(row);
        check.ExpectCoins(row.costId, row.costNum, where);
        check.ExpectItem(row.sellItemId, where);
        check.Expect(row.costNum > 0 && row.price > 0 && row.productTime > 0, where,
                     "costNum, price and productTime must be above 0");
        // Whole-number division drops the level from the key. With a stride of 10000, id 30001 is
        // level 1 of farm 3.
        const Ptr<const FarmBaseConfig> farm = all.farmConfigs.Find(row.id / kFarmKeyStride);
        const Ptr<const CropConfig> crop = all.cropConfigs.Find(row.outputCropId);
        // An unknown farm or crop fails this same rule, and the order of the tests keeps a null
        // pointer from being read.
        check.Expect(farm && crop && crop->cropType == farm->farmType, where,
                     "outputCropId must be a crop of the farm's own type");
    }
    for (const FarmBaseConfig& farm : all.farmConfigs) {
        check.ExpectLevel(keyLevels, farm.id, 1, kFarmKeyStride);
        check.Expect(all.farmPriceLevelConfigs.MaxLevel(farm.id) >= kLeastTopLevel, keyLevels.Where(),
                     fmt::format("farm {} needs at least {} levels", farm.id, kLeastTopLevel));
    }
}

// Checks one grade against its neighbours. Taken over all rows, the rules make a farm's grades
// cover its price levels from 1 to the last, each level exactly once.
void CheckGrade(ConfigChecker& check, const FarmPriceGradeConfig& grade) {
    const Table<FarmPriceGradeConfig>& grades = check.all.farmPriceGradeConfigs;
    const SourceLocation where = grades.Where(grade);
    check.ExpectText(grade.name, where);
    check.ExpectText(grade.des, where);
    check.Expect(grade.id == FarmLevelKey(grade.farmId, grade.grade), where, "id must be farmId x 10000 + grade");
    check.Expect(grade.mutiple > 0 && grade.mutipleshow > 0, where, "the multipliers must be above 0");
    // Equal values pass, so a grade may be a single level long.
    check.Expect(grade.level <= grade.curGradeMaxLv, where, "the grade ends before it begins");
    check.Expect(check.HasFarm(grade.shapan, grade.farmId), where, "shapan must be a world that has the farm");

    // Ids of one farm's grades follow each other, so the grade before is at id - 1: grade 2 of
    // farm 3 is 30002 and finds 30001. If that one ends at level 24, this one must begin at 25.
    if (const Ptr<const FarmPriceGradeConfig> before = grades.Find(grade.id - 1)) {
        check.Expect(grade.level == before->curGradeMaxLv + 1, where, "level must follow the last of the grade before");
        check.Expect(grade.shapan >= before->shapan, where, "shapan must not fall");
    } else {
        // No grade before means this must be the first one. A grade 3 whose grade 2 is missing
        // also lands here and fails.
        check.Expect(grade.grade == 1 && grade.level == 1, where, "grades run without a gap from grade 1 at level 1");
        // Grade 1 must belong to the first world that has the farm, so the world just before must
        // lack it. For shapan 1 this asks about world 0.
        check.Expect(!check.HasFarm(grade.shapan - 1, grade.farmId), where, "grade 1 must open with the farm");
    }
    // A grade with a successor passes here, since the successor's own check compares the levels
    // where they meet.
    check.Expect(
        grades.Find(grade.id + 1) || grade.curGradeMaxLv == check.all.farmPriceLevelConfigs.MaxLevel(grade.farmId),
        where, "the last grade must end at the farm's last price level");
}

/// Every farm needs its first level in each of its level tables.
template <class Row>
void CheckLevelTable(ConfigChecker& check, const Table<Row>& table, int firstLevel) {
    for (const FarmBaseConfig& farm : check.all.farmConfigs) {
        check.ExpectLevel(table, farm.id, firstLevel, kFarmKeyStride);
    }
    for (const Row& row : table) {
        check.ExpectItem(row.costId, table.Where(row));
        // Only some level tables have texts. The test is made at compile time for each row type,
        // so rows without a nameId skip this part, while a type that has one must have a desId as
        // well.
        if constexpr (requires { row.nameId; }) {
            check.ExpectText(row.nameId, table.Where(row));
            check.ExpectText(row.desId, table.Where(row));
        }
    }
}

// The first level differs by table: the two VIP tables and the crop strengthening start at level
// 0, the others at 1.
void CheckOtherLevels(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    CheckLevelTable(check, all.farmFarmerLevelConfigs, 1);
    CheckLevelTable(check, all.farmProductSpeedLevelConfigs, 1);
    CheckLevelTable(check, all.farmTradeTimeLevelConfigs, 1);
    CheckLevelTable(check, all.waiterLevelConfigs, 1);
    CheckLevelTable(check, all.vipCustomerConfigs, 0);
    CheckLevelTable(check, all.vipFarmerConfigs, 0);
    CheckLevelTable(check, all.cropStrengthenConfigs, 0);

    for (const FarmBaseConfig& farm : all.farmConfigs) {
        check.ExpectLevel(all.farmPriceGradeConfigs, farm.id, 1, kFarmKeyStride);
        // The loop above asks only for the first level. Here the last level that is needed must
        // exist too; the levels between are not looked up.
        check.ExpectLevel(all.farmFarmerLevelConfigs, farm.id, kPlots, kFarmKeyStride);
        check.ExpectLevel(all.farmTradeTimeLevelConfigs, farm.id, GameConst::farmTradeMaxLv, kFarmKeyStride);
    }
    for (const FarmTradeLevelConfig& row : all.farmTradeTimeLevelConfigs) {
        check.Expect(row.tradeTime > 0, all.farmTradeTimeLevelConfigs.Where(row), "tradeTime must be above 0");
    }
    // The VIP rows' bonuses are percentages; the game takes one below 0 as none.
    for (const VipCustomerConfig& row : all.vipCustomerConfigs) {
        check.Expect(row.addPurchasePower >= 0, all.vipCustomerConfigs.Where(row),
                     "addPurchasePower must not be below 0");
    }
    for (const VipFarmerConfig& row : all.vipFarmerConfigs) {
        check.Expect(row.addTradeSpeed >= 0, all.vipFarmerConfigs.Where(row), "addTradeSpeed must not be below 0");
    }
    for (const CropStrengthenConfig& row : all.cropStrengthenConfigs) {
        check.Expect(row.addCropPrice >= 0, all.cropStrengthenConfigs.Where(row), "addCropPrice must not be below 0");
    }
    for (const WaiterLevelConfig& row : all.waiterLevelConfigs) {
        const SourceLocation where = all.waiterLevelConfigs.Where(row);
        check.ExpectNumbers(row.waiterIds, where);
        check.ExpectCondition(row.conditionId, where);
        // A parameter that is not a number comes back as an empty list and so breaks this rule as
        // well.
        check.Expect(check.ExpectNumbers(row.conditionParm, where).Count() == 1, where, "conditionParm is one number");
    }
}

template <class Row>
void CheckWalkers(ConfigChecker& check, const Table<Row>& table) {
    // The loop below would pass an empty table without a word, so this is asked first.
    check.Expect(!table.IsEmpty(), table.Where(), "the table needs a row");
    for (const Row& row : table) {
        check.Expect(row.moveSpeed > 0 && row.animSpeed > 0, table.Where(row), "speeds must be above 0");
    }
}

}  // namespace

// The numbering is checked ahead of the single farms, because their rules treat farm 0 apart and
// look up the neighbour at id - 1.
void CheckFarms(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    check.ExpectNumbered(all.farmGridConfigs, 0, kFarms);
    check.ExpectNumbered(all.farmConfigs, 0, kFarms);
    // ExpectNumbered asks for at least kFarms rows and this for at most as many, which together
    // fix the exact number.
    check.Expect(all.farmConfigs.Count() <= kFarms && all.farmGridConfigs.Count() <= kFarms, all.farmConfigs.Where(),
                 fmt::format("there must be exactly {} farms and grids", kFarms));
    for (const FarmBaseConfig& farm : all.farmConfigs) CheckFarm(check, farm);
    CheckPriceLevels(check);
    for (const FarmPriceGradeConfig& grade : all.farmPriceGradeConfigs) CheckGrade(check, grade);
    CheckOtherLevels(check);

    for (const CropConfig& crop : all.cropConfigs) {
        check.ExpectText(crop.nameId, all.cropConfigs.Where(crop));
        // Comparing the two answers demands both or neither: a grazing crop without an animalType
        // fails, and so does any other crop that has one.
        check.Expect((crop.cropType == CropType::Graze) == (crop.animalType != AnimalType::None),
                     all.cropConfigs.Where(crop), "an animal needs an animalType, and a plant has none");
    }
    CheckWalkers(check, all.farmerConfigs);
    CheckWalkers(check, all.customerConfigs);

    // These ids start at 1, unlike the farm ids, and rows beyond kFarms are allowed.
    check.ExpectNumbered(all.customerBuyCountConfigs, 1, kFarms);
    for (const CustomerBuyCountConfig& row : all.customerBuyCountConfigs) {
        check.Expect(row.farmNum == row.id && row.buyCount >= 1, all.customerBuyCountConfigs.Where(row),
                     "farmNum must equal id, and buyCount be 1 or more");
    }
}

}  // namespace fm
