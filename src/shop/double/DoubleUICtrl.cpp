/*
 * Links the double-income events to the activity's data. The constructor prepares the data,
 * announces it and then starts listening; a watch request leads to a rewarded ad, and a successful
 * ad to one more counted watch. OnCloseGame must run before the object goes away, because the
 * events hold handlers bound to it.
 */
#include "shop/double/DoubleUICtrl.h"

#include "engine/core/Log.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/double/DoubleUIEvent.h"
#include "shop/double/DoubleUIMgr.h"

namespace fm {

DoubleUICtrl::DoubleUICtrl() {
    // The data must be ready before the update is raised, as listeners may read it at once.
    DoubleUIMgr::Instance().InitDoubleSaveData();
    DoubleUIEvent::onDoubleSaveDataUpdate.Raise();
    DoubleUIEvent::showDoublePanel.Add(this, &DoubleUICtrl::ShowDoublePanel);
    DoubleUIEvent::onWatchAd.Add(this, &DoubleUICtrl::OnWatchAd);
    DoubleUIEvent::onGetAward.Add(this, &DoubleUICtrl::OnGetAward);
}

void DoubleUICtrl::OnCloseGame() {
    DoubleUIEvent::showDoublePanel.Remove(this, &DoubleUICtrl::ShowDoublePanel);
    DoubleUIEvent::onWatchAd.Remove(this, &DoubleUICtrl::OnWatchAd);
    DoubleUIEvent::onGetAward.Remove(this, &DoubleUICtrl::OnGetAward);
    DoubleUIMgr::Instance().OnCloseGame();
}

void DoubleUICtrl::ShowDoublePanel() {
    // The activity has no page of its own in this game; the main screen's double-income page stands for it.
    Log::Message("the double-income activity has no page");
}

void DoubleUICtrl::OnWatchAd() {
    ZqAdsInterface::ShowRewardAd(AdTag::Double, {this, &DoubleUICtrl::WatchAdCallBack});
}

void DoubleUICtrl::WatchAdCallBack(bool success) {
    // An ad that fails or is broken off adds no watch.
    if (success) DoubleUIMgr::Instance().AddWatch();
}

void DoubleUICtrl::OnGetAward(Vec3 /*flyTo*/) {
    DoubleUIEvent::onDoubleSaveDataUpdate.Raise();
}

}  // namespace fm
