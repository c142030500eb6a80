// The advertising campaign's countdown. It runs on the screen, so that it outlives the office window that starts it,
// and is stored with a stamp on pause, quit and the screen's end.

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

constexpr const char* kAdTimeKey = "Game_AdTime";
constexpr const char* kAdTimeDateKey = "Game_AdTime_DateTime";

/// The campaign is over: the arrival rate is back to normal and the office offers a new one.
void EndCampaign(UIMainMenuPanel& screen) {
    UIMainMenuPanel::addAdTimeCur = 0;
    IGame::hasAd = false;
    UIMainMenuPanel::addAdEffect = 0;
    UIBuildingInfo::hasBuyId = -1;
    ISave::SetInt(UIBuildingInfo::kHasBuyAdIdKey, -1);
    if (screen.uiBuildingInfo && screen.uiBuildingInfo->node && screen.uiBuildingInfo->node->IsActiveInHierarchy()) {
        screen.uiBuildingInfo->UpdateAdDes();
    }
}

}  // namespace

void UIMainMenuPanel::AddAdTime(int buyId, float add) {
    IGame::hasAd = true;
    addAdTimeCur = add;
    const auto& rows = GameDataManager::Instance().GetAllAdActivityConfigs();
    if (buyId < 0 || buyId >= rows.Count()) {
        Log::Error("广告活动 {} 没有配置，按无加成计时", buyId);
        addAdTimeMax = add;
        addAdEffect = 0;
        return;
    }
    const AdActivityConfig& row = rows[buyId];
    addAdTimeMax = (Data::GetOtherUpgradeAdd(CardIndex::kCampaign) + row.timeLimit) * 60;
    addAdEffect = row.addPassengerRate / 100;
}

void UIMainMenuPanel::UpdateAdTime() {
    if (addAdTimeCur <= 0) return;
    addAdTimeCur -= Time::Delta();
    if (addAdTimeCur <= 0) EndCampaign(*this);
}

void UIMainMenuPanel::SaveAdTime() {
    ISave::SetInt(kAdTimeKey, static_cast<int>(addAdTimeCur));
    ISave::SetDateTime(kAdTimeDateKey, Time::Now());
}

void UIMainMenuPanel::InitAdTime() {
    addAdTimeCur = 0;
    double add = ISave::GetInt(kAdTimeKey, 0);
    if (add < 1) return;
    if (!ISave::GetString(kAdTimeDateKey, "").empty()) {
        const DateTime stamp = ISave::GetDateTime(kAdTimeDateKey, Time::Now());
        add -= std::floor(Time::Now().SecondsSince(stamp));
        if (add < 1) {
            EndCampaign(*this);
            return;
        }
    }
    UIBuildingInfo::hasBuyId = ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, 0);
    AddAdTime(UIBuildingInfo::hasBuyId, static_cast<float>(add));
}

}  // namespace fm
