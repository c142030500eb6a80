/*
 * Turns the phone's ad messages into rewards, counts and reports. When a rewarded ad closes, the
 * sound switch is put back, the action that ZqAdsInterface stored is run, and an earned reward
 * then leads to a random box and the counting of the ad. The lifetime and second-day counts are
 * kept through ISave, those for the no-ads offer in Preferences. Every result ends with a refresh
 * of the enabled button covers, as does the news that an ad was loaded.
 */
#include "shop/ads/ZqAdsCallBack.h"

#include <span>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/save/TempValue.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/BtnLoading.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kOffersTodayKey = "Game_ShowNoAdsNumber";
constexpr const char* kAdsSinceOfferKey = "Game_WatchShowNoAdsNumber";
constexpr int kMostOffersADay = 3;
constexpr int kAdsForAnOffer = 3;
constexpr int kRandomBox = -1;
constexpr int kFirstLoginDay = 1;
constexpr int kSecondLoginDay = 2;

/// An attribution event that is due when so many ads were watched before this one.
struct Milestone {
    int watchedBefore;
    const char* token;
};

// The numbers are counts before the present ad, so 5 is reported with the sixth ad watched. Only
// an exact match reports, so a count that moves on by one passes each entry once.
constexpr Milestone kLifetime[] = {{5, "AJZQVideolow"}, {9, "AJZQVideohigh"}};
constexpr Milestone kFirstDay[] = {{4, "k7gfzn"},  {7, "y6bjqs"},  {9, "f3zrvu"}, {11, "n2qdya"},
                                   {14, "a7snmr"}, {19, "g4phte"}, {24, "e6dvlx"}};
constexpr Milestone kSecondDay[] = {{4, "b8fmkn"}, {9, "d7qhbe"}, {14, "i9egva"}, {19, "q6xkld"}};

void Report(std::span<const Milestone> milestones, int watchedBefore) {
    for (const Milestone& milestone : milestones) {
        if (milestone.watchedBefore == watchedBefore) KelAnalystic::EventAdjust(milestone.token);
    }
}

/// Adds one to a stored count, and gives what it was before.
int CountUp(const std::string& key) {
    const int before = ISave::GetInt(key, 0);
    // The sum is made as a double, so adding one to the largest int does not overflow before ToInt
    // gets it.
    ISave::SetInt(key, ToInt(before + 1.0));
    return before;
}

void CountWatchedAd() {
    const int watchedBefore = CountUp("Game_WathchNumReally");
    Report(kLifetime, watchedBefore);
    if (IGame::daysLogin == kFirstLoginDay) Report(kFirstDay, watchedBefore);
    // The second day has its own count, raised only on that day, while the first day is measured
    // by the lifetime count. A player with 12 ads from the first day therefore still starts the
    // second-day list at 0.
    if (IGame::daysLogin == kSecondLoginDay) Report(kSecondDay, CountUp("Game_Adjust_AD"));
}

void CountTowardsNoAdsOffer() {
    // Reading the flag also clears it, so setting it once exempts a single watched ad.
    if (std::exchange(TempValue::dontShowNoAds, false)) return;
    const int offersToday = Preferences::GetInt(kOffersTodayKey);
    if (offersToday >= kMostOffersADay) return;

    // With 0 stored, two ads store 1 and 2; the third makes 3, which stores 0 again and brings the
    // offer. Once three offers are noted for the day, the return above leaves this count where it
    // stands.
    const int watched = ToInt(Preferences::GetInt(kAdsSinceOfferKey) + 1.0);
    const bool isDue = watched >= kAdsForAnOffer;
    Preferences::SetInt(kAdsSinceOfferKey, isDue ? 0 : watched);
    if (!isDue) return;
    Preferences::SetInt(kOffersTodayKey, offersToday + 1);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnNoAds();
}

void OfferRandomBox() {
    // A result may come while the next world loads, when there is no map to put a box on.
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->ShowBox(kRandomBox, true);
}

void RefreshIndicators() {
    for (const Ref<BtnLoading>& indicator : Node::FindComponents<BtnLoading>()) {
        // A disabled indicator belongs to a button that needs no ad at the moment; updating it
        // would lay the cover over that button.
        if (indicator->IsEnabled()) indicator->UpdateReady();
    }
}

}  // namespace

void ZqAdsCallBack::Describe(Schema& schema) {
    schema.Method("RewardCallBack", &ZqAdsCallBack::RewardCallBack);
    schema.Method("RewardLoaded", &ZqAdsCallBack::RewardLoaded);
    schema.Method("InterCallBack", &ZqAdsCallBack::InterCallBack);
    schema.Method("Adjust", &ZqAdsCallBack::Adjust);
}

void ZqAdsCallBack::RewardCallBack(const std::string& msg) {
    // Any text other than exactly "true" counts as not earned, and the pending action is then
    // still run, with false.
    const bool rewarded = msg == "true";
    AudioController::Instance().SetAudioSwitch(ZqAdsInterface::audioSwitchBefore, false);
    RunPendingAction(rewarded);

    if (rewarded) {
        if (ZqAdsInterface::curAdTag != AdTag::maingold) OfferRandomBox();
        // An owner of no-ads watches none, so there is nothing to count.
        if (!IGame::noAds) {
            CountTowardsNoAdsOffer();
            CountWatchedAd();
        }
    }
    RefreshIndicators();
}

void ZqAdsCallBack::RunPendingAction(bool rewarded) {
    // Taken out first, so that a repeated result cannot pay twice.
    const ZqAdsInterface::RewardAction action = std::exchange(ZqAdsInterface::rewardOnCloseEvent, {});
    if (!action) return;
    // Copied before the action runs, because an action that asks for another ad would overwrite
    // curAdTag and the report would name the wrong placement.
    const std::string tag = ZqAdsInterface::curAdTag;
    action(rewarded);
    IGame::SetNoAdsBtnHidden();
    if (rewarded) KelAnalystic::Analystic("kd_ad_show_new", {{"ad_pos", tag}});
}

void ZqAdsCallBack::RewardLoaded(const std::string&) {
    RefreshIndicators();
}

void ZqAdsCallBack::InterCallBack(const std::string& msg) {
    Log::Message("receive inter call back msg:{}", msg);
    ZqAdsInterface::interOnCloseEvent();
}

}  // namespace fm
