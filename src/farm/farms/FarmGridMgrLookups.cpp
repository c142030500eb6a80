// The farm manager's lookups, and the nodes of the scene that it keeps for the farms.

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "scene/effects/EffectMgr.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {
namespace {

constexpr float kEnterPointEffectScale = 2;

/// A puff of the world's effects.
void PlayEffect(int slot, Vec3 position, float scale) {
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->Play(slot, position, scale);
}

}  // namespace

// Lookups.

Ref<FarmInfo> FarmGridMgr::GetFarmInfoByFarmId(int farmId) const {
    if (farmId < 0) return nullptr;
    if (_farmInfos.empty()) {
        // "The farm data is empty"
        Log::Error("没有找到农场格子数据为空！");
        return nullptr;
    }
    if (!_farmInfos.HasIndex(farmId)) {
        // "The farm id lies past all farm data"
        Log::Error("农场Id超出所有农场数据索引，farmId为： {}", farmId);
        return nullptr;
    }
    return _farmInfos[farmId].get();
}

Ref<FarmInfo> FarmGridMgr::GetFarmInfoByGridId(int gridId) const {
    if (_farmInfos.empty()) {
        Log::Error("没有找到农场格子数据为空！");
        return nullptr;
    }
    for (auto info = _farmInfos.rbegin(); info != _farmInfos.rend(); ++info) {
        if ((*info)->gridId == gridId) return info->get();
    }
    return nullptr;
}

List<Ref<FarmInfo>> FarmGridMgr::GetFarmInfos() const {
    // "The farm data is empty"
    if (_farmInfos.empty()) Log::Message("农场数据为空！");
    List<Ref<FarmInfo>> infos;
    for (const auto& info : _farmInfos) infos.push_back(info.get());
    return infos;
}

const List<FarmGridInfo>& FarmGridMgr::GetAllFarmGridInfos() const {
    // "The farm grids have not been set up"
    if (_farmGridInfos.empty()) Log::Error("农场格子数据没有初始化！");
    return _farmGridInfos;
}

Ptr<FarmGridInfo> FarmGridMgr::GetGridInfoById(int gridId) {
    if (!_farmGridInfos.HasIndex(gridId)) {
        // "No farm grid of that id"
        Log::Error("没有找到农场格子数据，Id为：{}", gridId);
        return nullptr;
    }
    return &_farmGridInfos[gridId];
}

Ref<FarmGrid> FarmGridMgr::GetFarmGridById(int gridId) const {
    const auto found = _farmGridsDic.Find(gridId);
    return found ? *found : nullptr;
}

bool FarmGridMgr::isFristGame() const {
    const auto first =
        _farmInfos.HasIndex(GameConst::defaultGridId) ? _farmInfos[GameConst::defaultGridId].get() : nullptr;
    return !first || !first->isBuy;
}

List<int> FarmGridMgr::GetWorldFarms() const {
    return GetTargetWorldFarms(IGame::worldIdCur);
}

List<int> FarmGridMgr::GetTargetWorldFarms(int worldLv) const {
    const auto farms = _worldIdFarmIdsMap.Find(worldLv);
    return farms ? *farms : List<int>{};
}

bool FarmGridMgr::CheckIsCurWorldFarm(int farmId) const {
    const auto farms = _worldIdFarmIdsMap.Find(IGame::worldIdCur);
    return farms && std::ranges::find(*farms, farmId) != farms->end();
}

Ptr<FarmQueueInfo> FarmGridMgr::GetFarmQueueInfoByGridId(int gridId) {
    if (_farmGridQueueDic.IsEmpty()) return nullptr;
    const auto queue = _farmGridQueueDic.Find(gridId);
    // "No queue record for the farm"
    if (!queue) Log::Message("没有找到对应的农场排队队伍信息，gridId为：{}", gridId);
    return queue;
}

// What stands in the scene.

void FarmGridMgr::AddToFarmGridDic(int gridId, Ref<FarmGrid> farmGrid) {
    if (farmGrid) _farmGridsDic[gridId] = farmGrid;
}

void FarmGridMgr::AddToWaiterGoDic(int gridId, Ref<Node> waiterGo) {
    if (!waiterGo) {
        // "The receptionist object is missing"
        Log::Error("接待员游戏物体为空！");
        return;
    }
    auto& waiters = _waiterDic[gridId];
    if (std::ranges::find(waiters, waiterGo) != waiters.end()) {
        // "The receptionist object is added twice"
        Log::Error("接待员游戏物体重复添加！");
        return;
    }
    waiters.push_back(waiterGo);
}

Ptr<List<Ref<Node>>> FarmGridMgr::GetWaiterLstByGridId(int gridId) {
    if (_waiterDic.IsEmpty()) {
        // "The receptionist registry is empty"
        Log::Error("接待员字典为空！");
        return nullptr;
    }
    const auto waiters = _waiterDic.Find(gridId);
    // "No receptionists for the grid"
    if (!waiters) Log::Error("没有找到接待员列表，girdId为：{}", gridId);
    return waiters;
}

void FarmGridMgr::PlayEffectEnterPoint(int farmId) const {
    if (!GetFarmGridById(farmId)) return;
    const auto points = NavPathMgr::Instance().farmGridEnterPoints();
    const auto point = points ? points->Find(farmId) : nullptr;
    // The puff is only seen, so a farm without its trade point simply goes without.
    if (!point || !*point) return;
    PlayEffect(EffectMgr::kLot, (*point)->Position(), kEnterPointEffectScale);
}

}  // namespace fm
