#include "farm/farms/FarmGridMgr.h"

#include "engine/core/Log.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {

Ref<FarmInfo> FarmGridMgr::GetFarmInfoByFarmId(int farmId) const {
    if (farmId < 0) return nullptr;
    if (_farmInfos.empty()) {
        Log::Error("没有找到农场格子数据为空！");
        return nullptr;
    }
    if (!_farmInfos.HasIndex(farmId)) {
        Log::Error("农场Id超出所有农场数据索引，farmId为： {}", farmId);
        return nullptr;
    }
    return _farmInfos[farmId].get();
}

List<Ref<FarmInfo>> FarmGridMgr::GetFarmInfos() const {
    if (_farmInfos.empty()) Log::Message("农场数据为空！");
    List<Ref<FarmInfo>> infos;
    for (const auto& info : _farmInfos) infos.push_back(info.get());
    return infos;
}

bool FarmGridMgr::CheckIsCurWorldFarm(int farmId) const {
    const Ptr<const List<int>> farms = _worldIdFarmIdsMap.Find(IGame::worldIdCur);
    return farms && farms->Contains(farmId);
}

Ptr<const FarmFarmerLevelConfig> FarmGridMgr::GetFarmerLevelConfig(int farmId, int lv) const {
    return GameDataManager::Instance().GetAllFarmFarmerLevelConfig().Find(FarmLevelKey(farmId, lv));
}

Ptr<const VipFarmerConfig> FarmGridMgr::GetVipFarmerConfig(int farmId, int lv) const {
    return GameDataManager::Instance().GetAllVipFarmerConfig().Find(FarmLevelKey(farmId, lv));
}

}  // namespace fm
