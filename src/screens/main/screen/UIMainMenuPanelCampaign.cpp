// The advertising campaign's countdown. It runs on the screen, so that it outlives the office window that starts it,
// and is stored with a stamp on pause, quit and the screen's end. Also the reading of such stamps, which double income
// shares.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/ISave.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kAdTimeKey = "Game_AdTime";
constexpr const char* kAdTimeDateKey = "Game_AdTime_DateTime";
/// A stamp further ahead than this was not written by this clock: the boost it belongs to counts as over.
constexpr double kMostSecondsAhead = 86'400;
/// Far longer than a campaign lasts with every card that lengthens it, which may not be counted yet at a restore.
constexpr double kLongestCampaign = 86'400;

bool CampaignKnown(int buyId) {
    return buyId >= 0 && buyId < GameDataManager::Instance().GetAllAdActivityConfigs().Count();
}

/// The campaign is over: the arrival rate is back to normal and the office offers a new one.
void EndCampaign() {
    UIMainMenuPanel::addAdTimeCur = 0;
    IGame::hasAd = false;
    UIMainMenuPanel::addAdEffect = 0;
    UIBuildingInfo::hasBuyId = -1;
    ISave::SetInt(UIBuildingInfo::kHasBuyAdIdKey, -1);
    // Its time goes with it, or a clock set back would find some left.
    UIMainMenuPanel::StoreTimeLeft(0, kAdTimeKey, kAdTimeDateKey);
    const Ref<UIMainMenuPanel> screen = UIMainMenuPanel::Current();
    if (!screen || !screen->uiBuildingInfo) return;
    if (screen->uiBuildingInfo->node->IsActiveInHierarchy()) screen->uiBuildingInfo->UpdateAdDes();
}

}  // namespace

double UIMainMenuPanel::StoredTimeLeft(int stored, std::string_view stampKey) {
    const std::string text = Preferences::GetString(stampKey);
    if (stored < 1 || text.empty()) return stored;
    const std::optional<DateTime> stamp = DateTime::Parse(text);
    if (!stamp) {
        Log::Error("the stored time {} cannot be read: \"{}\"; taken as over", stampKey, text);
        return 0;
    }
    const double away = Time::Now().SecondsSince(*stamp);
    if (away < -kMostSecondsAhead) {
        Log::Error("the stored time {} lies more than a day ahead: \"{}\"; taken as over", stampKey, text);
        return 0;
    }
    // A clock set back by less than a day takes nothing off, and gives nothing either.
    return stored - std::trunc(std::max(away, 0.0));
}

void UIMainMenuPanel::StoreTimeLeft(float left, std::string_view key, std::string_view stampKey) {
    ISave::SetInt(std::string(key), static_cast<int>(left));
    // The stamp goes past the cache, so that each restore reads the one stored last.
    Preferences::SetString(stampKey, Time::Now().ToString());
}

void UIMainMenuPanel::AddAdTime(int buyId, float add) {
    if (!CampaignKnown(buyId)) {
        Log::Error("advertising campaign {} has no row; taken as none", buyId);
        EndCampaign();
        return;
    }
    IGame::hasAd = true;
    addAdTimeCur = add;
    const AdActivityConfig& row = GameDataManager::Instance().GetAllAdActivityConfigs()[buyId];
    addAdTimeMax = (Data::GetOtherUpgradeAdd(CardIndex::kCampaign) + row.timeLimit) * 60;
    addAdEffect = row.addPassengerRate / 100;
    // Stored at once with the coins that paid for it, so that a crash before the next pause neither takes a paid
    // campaign away nor hands its price back.
    StoreTimeLeft(addAdTimeCur, kAdTimeKey, kAdTimeDateKey);
    PlayerMgr::Instance().SaveData();
}

void UIMainMenuPanel::UpdateAdTime() {
    if (addAdTimeCur <= 0) return;
    addAdTimeCur -= Time::Delta();
    if (addAdTimeCur <= 0) EndCampaign();
}

void UIMainMenuPanel::SaveAdTime() {
    StoreTimeLeft(addAdTimeCur, kAdTimeKey, kAdTimeDateKey);
}

void UIMainMenuPanel::InitAdTime() {
    addAdTimeCur = 0;
    const double add = StoredTimeLeft(ISave::GetInt(kAdTimeKey, 0), kAdTimeDateKey);
    // Under a second is stored as none; whatever still runs then has ended. Time left beside a campaign that has
    // ended, as an older save may hold, brings nothing back.
    if (add < 1 || ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, 0) == -1) {
        const bool started =
            IGame::hasAd || UIBuildingInfo::hasBuyId != -1 || ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, -1) != -1;
        if (started) EndCampaign();
        return;
    }
    UIBuildingInfo::hasBuyId = ISave::GetInt(UIBuildingInfo::kHasBuyAdIdKey, 0);
    if (!CampaignKnown(UIBuildingInfo::hasBuyId)) {
        Log::Error("The stored {} leaves {} s of campaign {}, which does not exist; no campaign runs", kAdTimeKey, add,
                   UIBuildingInfo::hasBuyId);
        EndCampaign();
        return;
    }
    if (add > kLongestCampaign) {
        Log::Error("The stored {} leaves {} s of a campaign, longer than any lasts; it is cut to {} s", kAdTimeKey, add,
                   kLongestCampaign);
    }
    AddAdTime(UIBuildingInfo::hasBuyId, static_cast<float>(std::min(add, kLongestCampaign)));
}

}  // namespace fm
