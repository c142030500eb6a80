// The side buttons that slide away, the red points, and the periodic save.

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/behaviours/Animation_Tween_Color.h"
#include "foundation/ui/behaviours/Animation_Tween_Scale.h"
#include "scene/airport/AirPortObjMgr.h"
#include "screens/farm/management/FarmManagementMgr.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "shop/boxes/UIShop.h"
#include "shop/double/DoubleUIMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

// Gives null for a missing node or one without children, so callers can pass the result straight
// on.
Ref<Node> FirstChild(const Ref<Node>& node) {
    return node && node->ChildCount() > 0 ? node->Child(0) : nullptr;
}

// A side button on the canvas is placed from its anchor, which keeps its place when the screen changes shape; a
// position counted from the anchor stays right after a resize.
Vec3 RestOf(const Node& button) {
    // The anchored position is two-dimensional, so the depth is still taken from the local
    // position.
    const Ref<RectTransform> rect = button.Get<RectTransform>();
    return rect ? Vec3{rect->AnchoredPosition(), button.LocalPosition().z} : button.LocalPosition();
}

// Writes in the same coordinates that `RestOf` reads, so a recorded rest position can be passed
// back unchanged. The button must not be null, as it is dereferenced here.
void SlideTo(const Ref<Node>& button, Vec3 to, float seconds) {
    if (const Ref<RectTransform> rect = button->Get<RectTransform>()) {
        Tween::AnchoredMove(rect, Vec2{to}, seconds);
    } else {
        Tween::LocalMove(button, to, seconds);
    }
}

}  // namespace

// Records where each button rests, by its index in `btnList`. It has to run while the buttons
// stand in place: run after `BtnHidden`, it would take the moved positions for the rest, and
// `BtnShow` would bring the buttons back to the wrong spot.
void UIMainMenuPanel::BtnPosInit() {
    btnInitPos.clear();
    // A missing button still gets an entry, a zero one, so that later indices keep matching
    // `btnList`.
    for (const Ref<Node>& button : btnList) btnInitPos.push_back(button ? RestOf(*button) : Vec3{});
}

// The target is counted from the recorded rest and not from where the button is now, so a second
// call during the slide leads to the same place. With a rest at x = 100 and an offset of 300, the
// button goes to x = -200.
void UIMainMenuPanel::BtnHidden() {
    for (int i = 0; i < btnList.Count(); ++i) {
        const Ref<Node>& button = btnList[i];
        // A button without a recorded rest or an offset stays where it is and keeps its touches.
        if (!button || !btnInitPos.HasIndex(i) || !btnAddPos.HasIndex(i)) continue;
        SlideTo(button, btnInitPos[i] - btnAddPos[i], tweenTime);
        const Ref<AlphaGroup> group = button->GetOrAdd<AlphaGroup>();
        // Out of the way, what is left of a button on the screen is invisible, so it must not take a touch meant for
        // the world behind it.
        group->takesTouches = false;
        Tween::Fade(group, 0, tweenTime);
    }
    SetShown(FirstChild(btnGoldVip), false);
}

// Reverses `BtnHidden`, and also works halfway through a slide, since the rest is an absolute
// target. No offset is needed here, so `btnAddPos` is not checked.
void UIMainMenuPanel::BtnShow() {
    guideTimeCount = -1;
    for (int i = 0; i < btnList.Count(); ++i) {
        const Ref<Node>& button = btnList[i];
        if (!button || !btnInitPos.HasIndex(i)) continue;
        SlideTo(button, btnInitPos[i], tweenTime);
        const Ref<AlphaGroup> group = button->GetOrAdd<AlphaGroup>();
        // Touches come back as the slide begins, not when it ends.
        group->takesTouches = true;
        Tween::Fade(group, 1, tweenTime);
    }
    // `BtnHidden` switched this child off whatever its state, so the condition is worked out
    // again: a subscriber with a reward still to collect.
    SetShown(FirstChild(btnGoldVip), IGame::subscribe && IGame::canGetRewardSubscribe);
}

void UIMainMenuPanel::GuideBtnState(bool active) {
    if (btnLoginEvery) btnLoginEvery->node->SetActive(active);
    SetShown(btnGoldVip, active);
}

// Counts down by frame time and does its checks only once the count falls below zero, which spares
// the other frames the cost. The count then restarts from the full interval, without carrying over
// the overshoot.
void UIMainMenuPanel::UpdateRedPoint() {
    tickMoney -= Time::Delta();
    if (tickMoney >= 0) return;
    tickMoney = kRedPointInterval;

    const bool nextWorld = Data::NextWorldEnough();
    SetShown(redReborn, nextWorld);
    if (tween_rebirth) tween_rebirth->Set(nextWorld);

    const bool nextFarm = Data::CanUpgradeNextFarm();
    // The point also lights for `canBuildCommon`, while the tween below follows the next farm
    // alone.
    SetShown(redBuild, Data::canBuildCommon || nextFarm);
    if (tween_buildingInfo) tween_buildingInfo->Set(nextFarm);

    const bool timeReward = IGame::CanGet();
    SetShown(redPointAirPlane, timeReward);
    if (tweenAir) {
        if (timeReward) {
            tweenAir->Play();
        } else {
            tweenAir->Kill();
        }
    }

    SetShown(redTask, TaskUIMgr::Instance().completeTaskCount.Value() > 0 || TaskMgr::Instance().CanGetCur());
    SetShown(redShop, uiShop && uiShop->RedShop());
}

// Adds up frame time and saves once the sum exceeds `saveTickMax`; a sum exactly equal to it waits
// for one more frame. The remainder is dropped, so the next save is counted from this one.
void UIMainMenuPanel::UpdateSave() {
    saveTick += Time::Delta();
    if (saveTick <= saveTickMax) return;
    saveTick = 0;
    SaveDoubleTime();
    // The game and the airport may be absent and are then skipped, while the managers after them
    // are saved on each pass.
    if (const Ref<IGame> game = IGame::Current()) game->SaveTick();
    if (const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current()) airport->SaveTime();
    FarmManagementMgr::Instance().SaveData();
    ParkingLotMgr::Instance().SaveData();
    FarmGridMgr::Instance().SaveData();
    PlayerMgr::Instance().SaveData();
    OfflineMgr::Instance().SaveData();
    DoubleUIMgr::Instance().SaveData();
    RebirthMgr::Instance().SaveData();
    GateMgr::Instance().SaveData();
}

}  // namespace fm
