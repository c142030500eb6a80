/*
 * Holds the worker kinds and the register of living workers that `FarmerCtrl` fills. The kinds are
 * read once, in the constructor, and indexed by id and by job. Workers stand in two maps, one
 * listing them by farm and one giving the worker of each tended plot; they are filled and cleared
 * separately, so a caller that replaces a farm's workers has to clear both. The remaining methods
 * pass a farm's or the whole world's changes on to the listed workers.
 */
#include "farm/workers/FarmerMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/workers/FarmerBase.h"
#include "scene/effects/EffectMgr.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

constexpr float kLevelUpEffectScale = 1;

}  // namespace

void FarmerMgr::InitConfigs() {
    for (const FarmerConfig& row : GameDataManager::Instance().GetAllFarmerConfig()) {
        // The first row with an id wins. Skipping the rest also keeps the id from standing twice
        // in its job's list, where it would be drawn more often.
        if (_farmerInfos.Contains(row.id)) {
            // "This worker id was added twice, worker id: "
            Log::Error("该农夫Id被重复添加，farmerId为：{}", row.id);
            continue;
        }
        _farmerInfos[row.id] = FarmerInfo{row.id, row.modelName, row.job, row.moveSpeed, row.animSpeed};
        _cropTypefarmerIdMap[row.job].push_back(row.id);
    }
}

int FarmerMgr::GetFarmerIdByCropType(CropType type) const {
    const auto ids = _cropTypefarmerIdMap.Find(type);
    if (!ids || ids->empty()) return -1;
    // Relies on `Range` leaving out its upper bound: three ids give the indices 0 to 2.
    return (*ids)[Random::Game().Range(0, ids->Count())];
}

Ptr<const FarmerInfo> FarmerMgr::GetFarmerInfoById(int farmerId) const {
    const auto info = _farmerInfos.Find(farmerId);
    // "No worker data found, id: "
    if (!info) Log::Error("没有找到农夫数据, Id为：{}", farmerId);
    return info;
}

FarmerMgr::Farmers FarmerMgr::GetFarmerLstByGridId(int gridId) const {
    const auto farmers = _farmersDic.Find(gridId);
    return farmers ? *farmers : Farmers{};
}

// A farm whose plot map was cleared still has an empty one, so a miss there is not logged.
Ref<FarmerBase> FarmerMgr::GetFarmerByGridIdAndCropGridId(int gridId, int cropGridId) const {
    const auto plots = _farmingFarmerDic.Find(gridId);
    if (!plots) {
        // "At the top level, or no such worker"
        Log::Message("已满级 或 没有找到该农夫， GridId为：{}    CropGridId为：{}", gridId, cropGridId);
        return nullptr;
    }
    const auto farmer = plots->Find(cropGridId);
    return farmer ? *farmer : nullptr;
}

void FarmerMgr::AddToFarmerDic(int gridId, Ref<FarmerBase> farmer) {
    if (!farmer) return;
    Farmers& farmers = _farmersDic[gridId];
    // A double entry would raise the count that `OnRefreshFarmer` compares with the worker level.
    if (!farmers.Contains(farmer)) farmers.push_back(farmer);
}

void FarmerMgr::AddToFarmingFarmerDic(int gridId, int cropGridId, Ref<FarmerBase> farmer) {
    if (!farmer) return;
    auto& plots = _farmingFarmerDic[gridId];
    // Checked before the old entry is dropped, so a worker refused here keeps its plot. One that
    // moves from plot 2 to a free plot 5 loses entry 2 below and then gets entry 5.
    if (plots.Contains(cropGridId)) return;
    for (const auto& [plot, tending] : plots) {
        if (tending == farmer) {
            // A worker has one entry at most, and the loop must not go on over a map that has just
            // changed.
            plots.Remove(plot);
            break;
        }
    }
    plots[cropGridId] = farmer;
}

void FarmerMgr::ClearFarmerDicByGridId(int gridId) {
    if (const auto farmers = _farmersDic.Find(gridId)) farmers->clear();
}

void FarmerMgr::ClearFarmingFarmerDicByGridId(int gridId) {
    if (const auto plots = _farmingFarmerDic.Find(gridId)) plots->Clear();
}

void FarmerMgr::ClearFarmerDic() {
    _farmersDic.Clear();
}

void FarmerMgr::ClearFarmingFarmerDic() {
    _farmingFarmerDic.Clear();
}

void FarmerMgr::UpdateFarmerWorking(int farmId) {
    const auto farmers = _farmersDic.Find(farmId);
    if (!farmers) return;
    // Asked once, so that all the farm's workers get the same answer.
    const bool waiting = CustomerMgr::Instance().CheckFarmerWorking(farmId);
    // A copy, since a worker's sowing may reach back into the registry.
    for (const Ref<FarmerBase>& farmer : Farmers(*farmers)) {
        if (!farmer) continue;
        if (waiting) {
            farmer->SetWorking();
        } else {
            farmer->SetIdle();
        }
    }
}

void FarmerMgr::ShowEffect() {
    for (const auto& [gridId, farmers] : _farmersDic) {
        for (const Ref<FarmerBase>& farmer : farmers) {
            if (farmer) farmer->AnimEffect();
        }
    }
}

void FarmerMgr::HiddenEffect() {
    for (const auto& [gridId, farmers] : _farmersDic) {
        for (const Ref<FarmerBase>& farmer : farmers) {
            if (farmer) farmer->AnimEffectEnd();
        }
    }
}

void FarmerMgr::PlayEffectFarmer(int farmId) {
    const auto farmers = _farmersDic.Find(farmId);
    const Ref<EffectMgr> effects = EffectMgr::Current();
    if (!farmers || !effects) return;
    for (const Ref<FarmerBase>& farmer : *farmers) {
        if (farmer) effects->PlayLot(farmer->node->Position(), kLevelUpEffectScale);
    }
}

// Only drops the references; the workers are not told to destroy themselves.
void FarmerMgr::OnCloseGame() {
    _farmersDic.Clear();
    _farmingFarmerDic.Clear();
}

}  // namespace fm
