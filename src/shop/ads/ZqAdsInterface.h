#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Phone.h"
#include "engine/reactive/Delegate.h"

namespace fm {

/// Asks the phone for rewarded ads. The answers come to `ZqAdsCallBack`.
class ZqAdsInterface {
public:
    /// Is given whether the reward was earned.
    using RewardAction = Delegate<bool>;

    /// Once, at the start. The service finds its ads by itself, so the address is not passed on.
    static void InitSdk(std::string_view serverURL);

    /// The action runs once: inside this call for an owner of no-ads, else when the ad closes. It never runs if no ad
    /// is ready, which the player is told, or if the world closes first.
    static void ShowRewardAd(const std::string& adTag, RewardAction rewardCallBack);
    static bool IsRewardLoaded();
    /// Forgets the action of an ad that is still showing.
    static void OnCloseGame() { rewardOnCloseEvent = {}; }

    static Phone GetJo() { return {}; }

    // The service loads ads by itself, and the game has no interstitials.
    static void LoadRewardAd() {}
    static void LoadInterAd() {}
    static void ShowInterAd(const Action& /*onClose*/ = {}) {}
    static bool IsInterLoaded() { return false; }
    static bool ShowAlert() { return false; }

    static inline bool isDebug = false;

private:
    friend class ZqAdsCallBack;

    static inline Action interOnCloseEvent;
    static inline RewardAction rewardOnCloseEvent;
    // Of the latest request.
    static inline std::string curAdTag;
    static inline bool audioSwitchBefore = true;
};

}  // namespace fm
