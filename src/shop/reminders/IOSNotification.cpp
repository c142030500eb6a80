#include "shop/reminders/IOSNotification.h"

#include <initializer_list>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ILocal.h"
#include "state/Data.h"
#include "state/GameManager.h"

namespace fm {
namespace {

constexpr const char* kSwitchKey = "IGame_Notification";
constexpr double kSecondsAhead = 1800;

std::string FarmName(const FarmInfo& farm) {
    return GameManager::GetCurrentLanguageText(farm.farmNameId);
}

/// One of the texts, each with the argument that it takes.
std::string PickText(std::initializer_list<std::pair<const char*, std::string>> texts) {
    // The game's own numbers stay as they are whether or not the player puts it away.
    const auto& [id, argument] = *(texts.begin() + Random::Decoration().Range(0, static_cast<int>(texts.size())));
    return argument.empty() ? ILocal::GetById(id) : ILocal::GetById(id, {argument});
}

}  // namespace

void IOSNotification::OpenNotification() {
    if (canNotification) return;
    canNotification = true;
    Preferences::SetInt(kSwitchKey, 1);
}

void IOSNotification::OnCreate() {
    // The reminders are written whenever the game is put away, in every world.
    node->KeepAcrossLoads();
    canNotification = Preferences::GetInt(kSwitchKey) == 1;
}

void IOSNotification::OnPause(bool paused) {
    const Ref<GameManager> manager = GameManager::Current();
    if (!paused || !canNotification || !manager || manager->isLoadingScene()) return;
    const Ref<FarmInfo> newest = Data::GetLastFarmInfo();
    if (!newest) return;

    const std::string name = FarmName(*newest);
    const DateTime at = Time::Now().AddSeconds(kSecondsAhead);
    NotificationMessage(PickText({{"819", ""}, {"820", ""}, {"821", name}}), at, false);

    const FarmGridMgr& farms = FarmGridMgr::Instance();
    const int nextFarm = Data::openList.Count();
    if (nextFarm < farms._farmInfos.Count() && farms.CheckIsCurWorldFarm(nextFarm)) {
        NotificationMessage(PickText({{"822", name}, {"823", ""}, {"824", FarmName(*farms._farmInfos[nextFarm])}}), at,
                            false);
    } else {
        NotificationMessage(PickText({{"822", name}, {"823", ""}}), at, false);
    }
}

}  // namespace fm
