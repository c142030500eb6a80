/*
 * Keeps the player's world level and its income coefficient in `_rebirthInfo`, which is empty
 * until InitRebirthInfo and again after OnCloseGame. The world records are borrowed from
 * GameDataManager.
 */
#include "screens/main/rebirth/RebirthMgr.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
// Runs from the constructor, so the table pointer is set before any other method reads it.
void RebirthMgr::Init() {
    _rebirthConfigs = &GameDataManager::Instance().GetAllRebirthConfigs();
}

void RebirthMgr::InitRebirthInfo() {
    RebirthInfo info;
    info.worldLevel = IGame::StoredWorld();
    const auto& configs = GetAllRebirthConfigs();
    const auto config = configs.Find(info.worldLevel);
    // A level without a record still gets a usable coefficient, the default one.
    info.incomeCoefficient = config ? config->incomeCoefficient : GameConst::defaultIncomeCoef;
    _rebirthInfo = info;
}

void RebirthMgr::OnRebirth() {
    if (!_rebirthInfo) return;
    _rebirthInfo->worldLevel += 1;
    // If the new level has no record, the coefficient of the world just left stays in force.
    if (const auto config = GetAllRebirthConfigs().Find(_rebirthInfo->worldLevel)) {
        _rebirthInfo->incomeCoefficient = config->incomeCoefficient;
    }
    SaveData();
}

void RebirthMgr::SaveData() const {
    // Only the level is stored; InitRebirthInfo looks the coefficient up again from the records.
    if (_rebirthInfo) SaveFile::Save(SaveKey::worldLevelKey, _rebirthInfo->worldLevel);
}

void RebirthMgr::OnCloseGame() {
    // Saving comes before the reset, since SaveData writes nothing once the info is gone.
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
