/*
 * Keeps the output and customer levels of the farms, the unlocked decorations and the building
 * materials, and writes changes to the preferences. `InitOutputTroops` counts the table rows per
 * farm and must run first: the counts limit how far a level can rise and tell where a farm's rows
 * begin. Levels start at zero and are added to that first row to read a table. Decoration changes
 * also refresh the bonuses, which depend on `unlocks`.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "scene/hub/ObjMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/builtin/UpgradeTroops.h"

// The output and customer levels of the farms, and the decorations and their materials, as `IGame` keeps them.

namespace fm {
namespace {

std::string OutputKey(int farmId) {
    return "Game_OutputLv" + std::to_string(farmId);
}

std::string TroopsKey(int farmId) {
    return "Game_TroopsLv" + std::to_string(farmId);
}

std::string BuildNeedKey(int index) {
    return "Game_BuildNeedInfo" + std::to_string(index);
}

// The world id is part of the key, so a decoration unlocked in one world does not count in
// another.
std::string DecorationKey(std::string_view name) {
    return "Game_World_" + std::to_string(IGame::worldIdCur) + "_" + std::string(name);
}

/// Where a farm's rows begin: the rows of the farms before it, which come first in the table.
int FirstRow(const OrderedMap<int, int>& rowCounts, int farmId) {
    // With row counts of 3, 4 and 5, the third farm begins at row 7. This holds only while the map
    // runs through the farms in table order.
    int offset = 0;
    for (const auto& [farm, count] : rowCounts) {
        if (farm == farmId) return offset;
        offset += count;
    }
    return offset;
}

/// One level up, unless it is the farm's last.
void RaiseLevel(OrderedMap<int, int>& levels, const OrderedMap<int, int>& rowCounts, int farmId,
                const std::string& key) {
    const Ptr<const int> count = rowCounts.Find(farmId);
    // Levels count from zero: a farm with 3 rows has levels 0 to 2, and at 2 the raise is refused.
    // A farm without counted rows is refused too.
    if (!count || levels[farmId] + 1 >= *count) {
        Log::Error("{} is at its highest level already", key);
        return;
    }
    levels[farmId] += 1;
    Preferences::SetInt(key, levels[farmId]);
}

}  // namespace

void IGame::InitOutputTroops() {
    // Cleared first, or a second call would double the counts.
    outputMax.Clear();
    troopsMax.Clear();
    for (const int farm : UpgradeOutput::FarmId) outputMax[farm] += 1;
    for (const int farm : UpgradeTroops::FarmId) troopsMax[farm] += 1;
}

void IGame::SetOutputLv(int farmId) {
    RaiseLevel(outputLv, outputMax, farmId, OutputKey(farmId));
}

void IGame::SetTroopsLv(int farmId) {
    RaiseLevel(troopsLv, troopsMax, farmId, TroopsKey(farmId));
}

void IGame::Resetlv() {
    // Walks the ids from zero, so farm ids must run without gaps.
    for (int farm = 0; farm < outputLv.Count(); ++farm) {
        outputLv[farm] = 0;
        Preferences::SetInt(OutputKey(farm), 0);
    }
    for (int farm = 0; farm < troopsLv.Count(); ++farm) {
        troopsLv[farm] = 0;
        Preferences::SetInt(TroopsKey(farm), 0);
    }
}

int IGame::OutputRow(int farmId, int lv) {
    return FirstRow(outputMax, farmId) + lv;
}

int IGame::TroopsRow(int farmId, int lv) {
    return FirstRow(troopsMax, farmId) + lv;
}

int IGame::GetTroops(int farmId) {
    return UpgradeTroops::Customer[TroopsRow(farmId, troopsLv.At(farmId))];
}

int IGame::UpdateFarmerNum(int farmId, int lv) {
    const int row = OutputRow(farmId, lv);
    int workers = 0;
    for (const auto* plot : {&UpgradeOutput::Farmer1, &UpgradeOutput::Farmer2, &UpgradeOutput::Farmer3,
                             &UpgradeOutput::Farmer4, &UpgradeOutput::Farmer5}) {
        // A plot adds one worker however far its value is above 1: the values 1, 1, 3, 0, 0 give
        // 3.
        if ((*plot)[row] >= 1) ++workers;
    }
    return workers;
}

void IGame::SetUnlockLittle(int index) {
    Preferences::SetInt(DecorationKey(FarmLittle::Name[index]), 1);
    if (!unlocks.Contains(FarmLittle::SceneIndex[index])) unlocks.push_back(FarmLittle::SceneIndex[index]);
    Data::UpdateUpgradeAdd();
}

bool IGame::GetUnlockLittle(std::string_view littleName) {
    return Preferences::GetInt(DecorationKey(littleName)) == 1;
}

void IGame::ResetUnlockLittle() {
    for (int i = 0; i < FarmLittle::kRows; ++i) {
        // `WorldIn` counts worlds from zero and `worldIdCur` from one.
        if (FarmLittle::WorldIn[i] + 1 == worldIdCur) Preferences::SetInt(DecorationKey(FarmLittle::Name[i]), 0);
    }
    unlocks.clear();
    Data::UpdateUpgradeAdd();
}

void IGame::ChangeLand() {
    // Clears the decorations of the world that `worldIdCur` names at this moment.
    ResetUnlockLittle();
    // The managers keep their farms; only their figures belong to the old world.
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->managerFarm.Clear();
    SaveManager();
}

void IGame::AddBuildNeed(int index, int num) {
    buildNeed[index] += num;
    SaveBuildNeed();
}

void IGame::SaveBuildNeed() {
    for (int i = 0; i < buildNeed.Count(); ++i) Preferences::SetInt(BuildNeedKey(i), buildNeed[i]);
    Data::UpdateCommonEnough();
}

}  // namespace fm
