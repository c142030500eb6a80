/*
 * Settles a request for a rewarded ad in one of three ways: a tip when none is ready, immediate
 * payment for an owner of no-ads, or an ad shown by the phone with the action kept for
 * ZqAdsCallBack. All three report the request and whether it could be met.
 */
#include "shop/ads/ZqAdsInterface.h"

#include "engine/core/Log.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/TipUIPanel.h"
#include "shop/ads/ZqAdsCallBack.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kNoAdText = "351";

void ReportRequest(const std::string& adTag, bool ready) {
    KelAnalystic::Analystic("kd_ad_btn_show_new", {{"ad_pos", adTag}, {"ad_ready", ready ? "true" : "false"}});
}

}  // namespace

void ZqAdsInterface::InitSdk(std::string_view) {
    // The receiver is made before the service starts, so that even an early message finds it, and
    // it has to survive world changes because ads outlast them.
    const Ref<Node> receiver = Node::Create("ZqAdsCallBack");
    receiver->KeepAcrossLoads();
    receiver->Add<ZqAdsCallBack>();
    GetJo().Call("initZqSDK", {""});
}

bool ZqAdsInterface::IsRewardLoaded() {
    return IGame::noAds || GetJo().Call("isZqRewardLoaded");
}

void ZqAdsInterface::ShowRewardAd(const std::string& adTag, RewardAction rewardCallBack) {
    curAdTag = adTag;
    audioSwitchBefore = AudioController::Instance().isAudioSwitchOn.Value();
    if (!IsRewardLoaded()) {
        Log::Message("reward not loaded");
        VoUIPage::ShowPage<TipUIPanel>(kNoAdText);
        ReportRequest(adTag, false);
        return;
    }

    Log::Message("reward is loaded");
    if (IGame::noAds) {
        // Never stored, so that no later result can run it again.
        rewardOnCloseEvent = {};
        rewardCallBack(true);
    } else {
        // The action is stored and the sound muted before the phone is called, so a prompt answer
        // finds both in place to undo.
        rewardOnCloseEvent = std::move(rewardCallBack);
        AudioController::Instance().SetAudioSwitch(false, false);
        GetJo().Call("showZqRewardAd", {adTag});
    }
    ReportRequest(adTag, true);
    Log::Message("adTag:{}ready", adTag);
}

}  // namespace fm
