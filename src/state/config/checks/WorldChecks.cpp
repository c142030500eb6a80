/*
 * Checks the worlds and the tables that depend on them: decorations, visitors, conditions and
 * items. CheckWorlds goes through the worlds in table order and carries a running product of their
 * income coefficients, which CheckWorld compares with the value shown to the player. That makes a
 * world's result depend on the rows before it, so a wrong coefficient early on can bring reports
 * for later worlds too. The remaining tables are checked afterwards, row by row, without such a
 * link.
 */
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/checks/ConfigChecker.h"

namespace fm {
namespace {

constexpr int kWorlds = 9;
constexpr int kConditions = 13;
constexpr int kItems = 2;
/// The zoom at which a window shows its building.
constexpr float kWindowZoom = 1.8f;
constexpr std::string_view kScenePrefix = "mainScene";

void CheckWorld(ConfigChecker& check, const RebirthConfig& world, double multiplier) {
    const AllConfigInfo& all = check.all;
    const SourceLocation where = all.rebirthConfigs.Where(world);
    check.ExpectText(world.nameId, where);
    check.ExpectText(world.description, where);
    // The prefix test must come first, because substr throws when the name is shorter than the
    // prefix.
    check.Expect(world.chassisModel.starts_with(kScenePrefix) &&
                     ParseInt(std::string_view(world.chassisModel).substr(kScenePrefix.size())).has_value(),
                 where, fmt::format("chassisModel must be \"{}\" and a number", kScenePrefix));
    check.ExpectCoins(world.costId, world.costNum, where);
    check.Expect(world.incomeCoefficient > 0, where, "incomeCoefficient must be above 0");
    check.Expect(std::abs(world.incomeCoefficientShow - multiplier) < 1, where,
                 fmt::format("incomeCoefficientShow must be {}, the product of the coefficients so far", multiplier));
    // The limit is 21474836, so a hundred times the value still fits an int.
    check.Expect(world.incomeCoefficientShow <= std::numeric_limits<int>::max() / 100, where,
                 "incomeCoefficientShow is too great to show as a percentage");
    check.Expect(world.lensheight >= kWindowZoom, where, fmt::format("lensheight must be {} or more", kWindowZoom));
    // With nine worlds, iconId runs from 0 to 8 and iconClearId from 1 to 9.
    check.Expect(world.iconId >= 0 && world.iconId < kWorlds && world.iconClearId >= 1 && world.iconClearId <= kWorlds,
                 where, "iconId counts from 0 and iconClearId from 1");

    for (const int farmId : check.ExpectNumbers(world.farm, where)) {
        check.Expect(check.HasFarm(world.id, farmId), where, fmt::format("farm {} is not in this world", farmId));
    }
    check.Expect(check.HasFarm(world.id, 0), where, "every world needs farm 0");
    check.Expect(std::ranges::count(all.farmPriceGradeConfigs, world.id, &FarmPriceGradeConfig::shapan) > 0, where,
                 "every world must open a grade of produce");
}

void CheckVisitor(ConfigChecker& check, const VipAdConfig& vip) {
    const SourceLocation where = check.all.vipAdConfigs.Where(vip);
    check.Expect(vip.shipMoveSpeed > 0 && vip.npcMoveSpeed > 0 && vip.npcAnimSpeed > 0, where,
                 "speeds must be above 0");
    check.Expect(vip.weight >= 0 && vip.weight <= 1, where, "weight must lie from 0 to 1");
    // The bounds are strict, so a minimum equal to its maximum is reported.
    check.Expect(0 < vip.coinMin && vip.coinMin < vip.coinMax && 0 < vip.gemMin && vip.gemMin < vip.gemMax, where,
                 "each reward's minimum must lie above 0 and below its maximum");
}

}  // namespace

void CheckWorlds(ConfigChecker& check) {
    const AllConfigInfo& all = check.all;
    check.ExpectNumbered(all.rebirthConfigs, 1, kWorlds);
    double multiplier = 1;
    for (const RebirthConfig& world : all.rebirthConfigs) {
        // The product takes in this world's own coefficient before the check: coefficients of 1, 2
        // and 3 give 1, 2 and 6. For the third world a shown 6.5 passes and 7 fails, as the
        // difference must stay below 1.
        multiplier *= world.incomeCoefficient;
        CheckWorld(check, world, multiplier);
    }
    for (int row = 0; row < FarmLittle::kRows; ++row) {
        // WorldIn counts worlds from 0 while HasFarm takes ids from 1, so a 0 in the table means
        // world 1.
        check.Expect(check.HasFarm(FarmLittle::WorldIn[row] + 1, FarmLittle::NeedFarmNum[row]), {"FarmLittle", row + 1},
                     "the decoration's world has too few farms for it");
    }

    check.ExpectNumbered(all.vipAdConfigs, 1, all.rebirthConfigs.Count());
    for (const VipAdConfig& vip : all.vipAdConfigs) CheckVisitor(check, vip);

    check.ExpectNumbered(all.conditionConfigs, 0, kConditions);
    for (const ConditionConfig& row : all.conditionConfigs) {
        check.ExpectText(row.conditionDesId, all.conditionConfigs.Where(row));
    }
    check.ExpectNumbered(all.itemConfigs, 1, kItems);
    for (const ItemConfig& row : all.itemConfigs) check.ExpectText(row.itemNameId, all.itemConfigs.Where(row));
}

}  // namespace fm
