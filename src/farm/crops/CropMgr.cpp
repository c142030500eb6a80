/*
 * Holds two tables: the plots of each farm, replaced whenever a farm is refreshed and dropped when
 * the game closes, and the crop rows by id, read once in the constructor. Actions on a farm find
 * its list and call one method on each plot, skipping null entries. Looking up a single plot or a
 * crop logs a miss, whereas the farm-wide actions and the claiming of a plot quietly do nothing
 * for an unknown farm.
 */
#include "farm/crops/CropMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropInfo.h"
#include "state/config/GameDataManager.h"

namespace fm {

CropMgr::CropMgr() {
    // Rows are keyed by id; if two share one, the later row replaces the earlier.
    for (const CropConfig& row : GameDataManager::Instance().GetAllCropConfig()) _cropConfigs[row.id] = row;
}

List<Ref<CropGridBase>> CropMgr::GetCropGridsById(int gridId) const {
    const auto grids = _cropGridDic.Find(gridId);
    return grids ? *grids : List<Ref<CropGridBase>>{};
}

Ref<CropGridBase> CropMgr::GetCropGridById(int gridId, int cropGridId) const {
    const auto grids = _cropGridDic.Find(gridId);
    // Covers both an unknown farm and an index outside its list.
    if (!grids || !grids->HasIndex(cropGridId)) {
        // "No such plot. Farm grid id: ... plot id: ..."
        Log::Error("没有找到农作物格子，农场格子Id为：{}   农作物格子Id为：{}", gridId, cropGridId);
        return nullptr;
    }
    return (*grids)[cropGridId];
}

void CropMgr::AddToCropGridTransDic(int gridId, const List<Ref<CropGridBase>>& grids) {
    // Returning here leaves the farm's earlier plots registered.
    if (grids.empty()) {
        // "The list of plots is empty"
        Log::Error("该农作物格子列表为空！！！");
        return;
    }
    _cropGridDic[gridId] = grids;
}

CropInfo CropMgr::GetCropInfoByCropId(int cropId) const {
    const auto row = _cropConfigs.Find(cropId);
    if (!row) {
        // "No crop with that id"
        Log::Error("没有找到农作物数据，corpId为：{}", cropId);
        return {};
    }
    CropInfo info;
    info.id = row->id;
    // The configuration stores the name id as text; "12" becomes 12, and text that is not a number
    // becomes 0.
    info.nameId = ParseInt(row->nameId).value_or(0);
    info.cropType = row->cropType;
    info.animalType = row->animalType;
    info.seedModel = row->seedModel;
    info.seedlingModel = row->seedlingModel;
    info.immatureModel = row->immatureModel;
    info.matureModel = row->matureModel;
    info.flyIcon = row->flyIcon;
    return info;
}

Ptr<const CropConfig> CropMgr::GetCropConfigByCropId(int cropId) const {
    const auto row = _cropConfigs.Find(cropId);
    // "No row for that crop"
    if (!row) Log::Error("没有找到对应的农作物配置，cropId为：{}", cropId);
    // The table is filled only in the constructor, so a row found here does not change later.
    return row;
}

Ref<CropGridBase> CropMgr::GetTargetFarmingGrid(int gridId) {
    const auto grids = _cropGridDic.Find(gridId);
    if (!grids) return nullptr;
    for (const auto& grid : *grids) {
        if (!grid || !grid->isLeisure) continue;
        // The flag is cleared in the same step that finds the plot, so two workers cannot receive
        // the same one. With plots 0 and 1 claimed, the next call returns plot 2. This class never
        // sets the flag back.
        grid->isLeisure = false;
        return grid;
    }
    return nullptr;
}

void CropMgr::UpdateFlyIcon(int gridId, int cropId) {
    const auto grids = _cropGridDic.Find(gridId);
    if (!grids) return;
    for (const auto& grid : *grids) {
        const auto row = _cropConfigs.Find(cropId);
        // An unknown crop id leaves the plots with the icons they had.
        if (grid && row) grid->flyIconName = row->flyIcon;
    }
}

namespace {

// Runs the step on the plots the farm has when the call begins; plots that a step registers
// meanwhile are not visited.
template <class Step>
void ForFarm(const OrderedMap<int, List<Ref<CropGridBase>>>& dic, int farmId, Step step) {
    const auto grids = dic.Find(farmId);
    if (!grids) return;
    // A copy, since a step may rebuild the farm.
    for (const auto& grid : List<Ref<CropGridBase>>(*grids)) {
        if (grid) step(*grid);
    }
}

}  // namespace

void CropMgr::AddSpeedClickDown(int farmId) {
    ForFarm(_cropGridDic, farmId, [](CropGridBase& grid) { grid.AddSpeedClickDown(); });
}

void CropMgr::AddSpeedClickUp(int farmId) {
    ForFarm(_cropGridDic, farmId, [](CropGridBase& grid) { grid.AddSpeedClickUp(); });
}

void CropMgr::FarmerAddSpeed() {
    // Walks the live table, unlike ForFarm, so the method called here must not register or drop
    // plots. It only swaps the picture of a bubble's fill.
    for (const auto& [farmId, grids] : _cropGridDic) {
        for (const auto& grid : grids) {
            if (grid) grid->FarmerAddSpeed();
        }
    }
}

void CropMgr::FarmerAddSpeedEnd() {
    for (const auto& [farmId, grids] : _cropGridDic) {
        for (const auto& grid : grids) {
            if (grid) grid->FarmerAddSpeedEnd();
        }
    }
}

void CropMgr::Power(int farmId) {
    ForFarm(_cropGridDic, farmId, [](CropGridBase& grid) { grid.Power(); });
}

void CropMgr::PowerOver(int farmId) {
    ForFarm(_cropGridDic, farmId, [](CropGridBase& grid) { grid.PowerOver(); });
}

void CropMgr::OnCloseGame() {
    // The crop rows stay, since only the constructor loads them and the next world needs them
    // again.
    _cropGridDic.Clear();
}

}  // namespace fm
