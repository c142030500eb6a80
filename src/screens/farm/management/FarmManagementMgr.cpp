// The stored advertising campaign of the management page.

#include "screens/farm/management/FarmManagementMgr.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

/// The card whose bonus lengthens a campaign, in minutes.
constexpr int kCampaignMinutesCard = 6;
constexpr float kSecondsPerMinute = 60;

std::int64_t NowTicks() {
    return Time::Now().ticks;
}

}  // namespace

FarmManagementMgr::FarmManagementMgr() {
    // The table is copied once, in its own order, and a campaign's id is its position in this
    // copy. `GetAdActivityConfigById` hands out pointers into the list, so adding or removing rows
    // later could leave those pointers dangling.
    for (const AdActivityConfig& row : GameDataManager::Instance().GetAllAdActivityConfigs()) {
        _adActivityConfigs.push_back(row);
    }
}

void FarmManagementMgr::InitAdSaveData() {
    _saveData = SaveFile::Load<AdActivitySaveData>(SaveKey::adActivitySaveDataKey);
    if (!_saveData) {
        _saveData = AdActivitySaveData{AdActivitySaveData::kNone, NowTicks()};
        SaveData();
    }
    // This covers both no campaign and one whose time ran out before this load. The boost has to
    // be cleared here because this object outlives a world and may still hold the last one's.
    if (GetAdActivityRemainTime() <= 0) {
        _addPassengerRate = 0;
        return;
    }
    if (const Ptr<const AdActivityConfig> row = GetAdActivityConfigById(_saveData->activityId)) {
        _addPassengerRate = row->addPassengerRate;
    }
}

float FarmManagementMgr::GetAdActivityRemainTime() const {
    // Having no campaign is the usual case, so it returns before the table lookup, which logs an
    // error for an id it cannot find.
    if (!_saveData || _saveData->activityId == AdActivitySaveData::kNone) return 0;
    const Ptr<const AdActivityConfig> row = GetAdActivityConfigById(_saveData->activityId);
    if (!row) return 0;
    // The card's bonus is read on each call, so a change to it also moves the end of a running
    // campaign. With a limit of 5 minutes, a bonus of 2 and 100 seconds used, 7 * 60 - 100 leaves
    // 320 seconds.
    const float minutes = Data::GetOtherUpgradeAdd(kCampaignMinutesCard) + row->timeLimit;
    return minutes * kSecondsPerMinute - GetUseTimeSecond(_saveData->startTime);
}

float FarmManagementMgr::GetUseTimeSecond(std::int64_t startTicks) {
    const std::int64_t elapsed = NowTicks() - startTicks;
    // Whole seconds, the fraction dropped towards zero as a time span's parts are.
    return static_cast<float>(elapsed / DateTime::kTicksPerSecond);
}

Ptr<const AdActivityConfig> FarmManagementMgr::GetAdActivityConfigById(int index) const {
    if (_adActivityConfigs.empty()) {
        // "No campaign row found for index"
        Log::Error("没有找到对应的广告活动配置，adIdx为：{}", index);
        return nullptr;
    }
    if (index >= 0 && index < _adActivityConfigs.Count()) return &_adActivityConfigs[index];
    Log::Error("Campaign index out of range ({}): adIdx {}", SaveKey::adActivitySaveDataKey, index);
    return nullptr;
}

void FarmManagementMgr::SaveData() {
    if (_saveData) SaveFile::Save(SaveKey::adActivitySaveDataKey, *_saveData);
}

void FarmManagementMgr::OnBuyAdActivitySuccess(int index) {
    if (!_saveData) _saveData = AdActivitySaveData{};
    _saveData->activityId = index;
    _saveData->startTime = NowTicks();
    SaveData();
    if (const Ptr<const AdActivityConfig> row = GetAdActivityConfigById(index))
        _addPassengerRate = row->addPassengerRate;
}

void FarmManagementMgr::OnAdActivityOver() {
    if (!_saveData) return;
    // The id is cleared before the save, so the next load finds no campaign. The start time stays
    // in the record, but is not read while the id is `kNone`.
    _saveData->activityId = AdActivitySaveData::kNone;
    _addPassengerRate = 0;
    SaveData();
}

void FarmManagementMgr::OnCloseGame() {
    SaveData();
}

void FarmManagementMgr::SetSelectedAdActivityId(int index) {
    if (_data.adData) _data.adData->selectActiveId = index;
}

}  // namespace fm
