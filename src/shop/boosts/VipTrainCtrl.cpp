/*
 * Runs the train offer on the shared cycle, but without a timed boost, so nothing is watched or
 * stored on closing. An accepted offer leads to WatchAdCallBack, either through an ad or directly
 * for the first train, and that call raises the event for the train. The saved first-train key
 * decides between the two ways.
 */
#include "shop/boosts/VipTrainCtrl.h"

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/boosts/VipTrainData.h"
#include "shop/boosts/VipTrainEvent.h"
#include "shop/boosts/VipTrainMgr.h"
#include "shop/boosts/VipTrainPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/builtin/ValueClass.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

constexpr const char* kBannerText = "269";
constexpr const char* kTrainParent = "CarNode/";
constexpr float kFollowSpeed = 7;

}  // namespace

// With no boost to watch, the first slot is free for the cycle. The start check needs a slot of
// its own, because its callback calls CreateIntervalUpdate, which cancels the cycle's slot.
VipTrainCtrl::VipTrainCtrl()
    : VipOfferCycle({.interval = GameConst::vipTrainIntervalTime,
                     .cycle = &VipTrainCtrl::disposable,
                     .startCheck = &VipTrainCtrl::disposable2}),
      _mgr(VipTrainMgr::Instance()) {
    Init();
}

VipTrainCtrl::~VipTrainCtrl() {
    RemoveListener();
}

// BoostLeft keeps its default of 0 here, so the start goes straight to StartSoon.
void VipTrainCtrl::Init() {
    InitListener();
    StartSoon();
}

void VipTrainCtrl::OnCloseGame() {
    StopTimers();
    RemoveListener();
}

void VipTrainCtrl::InitListener() {
    RemoveListener();
    VipTrainEvent::showVipTrainPanel.Add(this, &VipTrainCtrl::ShowUI);
    VipTrainEvent::onGetAdAward.Add(this, &VipTrainCtrl::OnGetAdAward);
    VipTrainEvent::onGiveUpAdAward.Add(this, &VipTrainCtrl::OnGiveUpAdAward);
}

void VipTrainCtrl::RemoveListener() {
    VipTrainEvent::showVipTrainPanel.Remove(this, &VipTrainCtrl::ShowUI);
    VipTrainEvent::onGetAdAward.Remove(this, &VipTrainCtrl::OnGetAdAward);
    VipTrainEvent::onGiveUpAdAward.Remove(this, &VipTrainCtrl::OnGiveUpAdAward);
}

bool VipTrainCtrl::OpenWindow() {
    // A refusal costs a whole new wait; the offer does not appear the moment the train has gone.
    if (CarMgr::Instance().hasTrain) return false;
    MainMenuUIEvent::showVipTrainBtn.Raise(true);
    return true;
}

void VipTrainCtrl::CloseWindow() {
    MainMenuUIEvent::showVipTrainBtn.Raise(false);
}

void VipTrainCtrl::ShowUI() {
    UpdateVipTrainData();
    VoUIPage::ShowPage<VipTrainPanel>(PageData(_mgr.GetData()), VoUIPage::kNoTab);
}

void VipTrainCtrl::UpdateVipTrainData() {
    _mgr.SetVipTrainData();
}

void VipTrainCtrl::OnGiveUpAdAward() {
    CloseAndCycle();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->TrainCancle();
}

void VipTrainCtrl::OnGetAdAward(int customerCount) {
    // The ad's answer carries only success or failure, so the count is kept here until then.
    _customerCount = customerCount;
    CloseWindow();
    // A missing key reads as 0, which means that the free train is still to come.
    if (ISave::GetInt(kFirstTrainFreeKey, 0) != 0) {
        ZqAdsInterface::ShowRewardAd(AdTag::custom, {this, &VipTrainCtrl::WatchAdCallBack});
    } else {
        // The first train of all comes without an ad, and the camera rides along.
        WatchAdCallBack(true);
        // Stored only after the train has been called, so from the next offer on both this method
        // and the page ask for an ad.
        ISave::SetInt(kFirstTrainFreeKey, 1);
        const std::string path = kTrainParent + Data::GetTrainName();
        // The train is looked up by its plain name first and then with the suffix: for a train
        // named X, "CarNode/X" and then "CarNode/X(Clone)". The lookup has to follow
        // WatchAdCallBack, which asks for the train.
        Ref<Node> train = Node::Find(path);
        if (!train) train = Node::Find(path + "(Clone)");
        const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
        // If the train or the camera is not found, only the ride is dropped; the train stays
        // called and the free one is used up.
        if (train && camera) camera->CameraFollowTarget(train, kFollowSpeed);
    }
    // The new wait starts at once, without waiting for the ad's answer. It shares its slot with
    // the time-out of the window just closed and so replaces it.
    CreateIntervalUpdate();
}

// A failed ad changes nothing here, as OnGetAdAward has already restarted the cycle.
void VipTrainCtrl::WatchAdCallBack(bool isSuccess) {
    if (!isSuccess) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->TrainWatchSuccess();
    MainMenuUIEvent::showVipTrainBtn.Raise(false);
    // With a count of 0 the main screen still hears of the success, but no train is called and no
    // banner shows.
    if (_customerCount == 0) return;
    // The kept count only decides whether a train comes; the number passed on is trainnum[0],
    // which the banner quotes too.
    GameEvent::doSpawnVipCarEvent.Raise(ValueClass::trainnum[0]);
    if (main) main->ShowDoubleEffect(kBannerText, ToText(ValueClass::trainnum[0]), "");
}

}  // namespace fm
