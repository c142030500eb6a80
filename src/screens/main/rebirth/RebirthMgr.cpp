#include "screens/main/rebirth/RebirthMgr.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
namespace {

/// The world with the record nearest to a level; the level itself if there are none.
int NearestWorld(const Table<RebirthConfig>& configs, int worldLv) {
    int nearest = worldLv;
    int distance = -1;
    for (const RebirthConfig& config : configs) {
        const int away = std::abs(config.id - worldLv);
        if (distance >= 0 && away >= distance) continue;
        nearest = config.id;
        distance = away;
    }
    return nearest;
}

}  // namespace

void RebirthMgr::Init() {
    _rebirthConfigs = &GameDataManager::Instance().GetAllRebirthConfigs();
}

void RebirthMgr::InitRebirthInfo() {
    RebirthInfo info;
    info.worldLevel = SaveFile::Load(SaveKey::worldLevelKey, GameConst::defaultWorldLevel);
    const auto& configs = GetAllRebirthConfigs();
    if (!configs.IsEmpty() && !configs.Find(info.worldLevel)) {
        const int nearest = NearestWorld(configs, info.worldLevel);
        // "The stored world does not exist; going to world ..."
        Log::Error("存档的世界{}不存在，改为世界{}", info.worldLevel, nearest);
        info.worldLevel = nearest;
    }
    const auto config = configs.Find(info.worldLevel);
    info.incomeCoefficient = config ? config->incomeCoefficient : GameConst::defaultIncomeCoef;
    _rebirthInfo = info;
}

void RebirthMgr::OnRebirth() {
    if (!_rebirthInfo) return;
    _rebirthInfo->worldLevel += 1;
    if (const auto config = GetAllRebirthConfigs().Find(_rebirthInfo->worldLevel)) {
        _rebirthInfo->incomeCoefficient = config->incomeCoefficient;
    }
    SaveData();
}

void RebirthMgr::SaveData() const {
    if (_rebirthInfo) SaveFile::Save(SaveKey::worldLevelKey, _rebirthInfo->worldLevel);
}

void RebirthMgr::OnCloseGame() {
    SaveData();
    _rebirthInfo.reset();
}

float RebirthMgr::GetIncomeCoefficient() const {
    return _rebirthInfo ? _rebirthInfo->incomeCoefficient : GameConst::defaultIncomeCoef;
}

const Table<RebirthConfig>& RebirthMgr::GetAllRebirthConfigs() const {
    // "The world data is empty!"
    if (_rebirthConfigs->IsEmpty()) Log::Error("转生数据为空！");
    return *_rebirthConfigs;
}

Ptr<const RebirthConfig> RebirthMgr::GetRebirthConfigByLv(int worldLv) const {
    if (_rebirthConfigs->IsEmpty()) {
        // "The world data is empty!"
        Log::Error("重生配置数据为空！");
        return nullptr;
    }
    const auto config = _rebirthConfigs->Find(worldLv);
    // "No world record found, worldLv is: "
    if (!config) Log::Error("没有找到重生配置，worldLv为：{}", worldLv);
    return config;
}

}  // namespace fm
