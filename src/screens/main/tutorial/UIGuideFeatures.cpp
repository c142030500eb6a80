// The side tutorials of the race, the airport, double income, rebirth and the next farms.

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/ISave.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
using namespace guide;

namespace {

constexpr int kStepMatch = 99;
constexpr int kStepAirport = 103, kStepAirOrder = 104, kStepAirDone = 105;
constexpr int kStepDouble = 106, kStepDoubleWatch = 107, kStepDoubleOver = 108;
constexpr int kStepReborn = 150, kAfterReborn = 151;
constexpr int kStepFarm = 152, kStepFarmBuy = 153, kStepFarmBuilding = 154, kStepFarmOpen = 155;
constexpr int kStepThirdFarm = 182;

constexpr const char* kChickenOverKey = "Game_GuideChickenOver";
constexpr const char* kFanqieKey = "Game_GuideFanqie";
constexpr int kSecondFarm = 1;
constexpr int kThirdFarm = 2;
/// Where the camera looks to have the second farm's for-sale sign in the middle of the screen.
constexpr Vec3 kSignOffset{0.21f, 0, -0.3f};

void ShowTopMask(bool shown) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->topMask) main->topMask->SetActive(shown);
}

void ShowBottomMask(bool shown) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->bottomMask) main->bottomMask->SetActive(shown);
}

/// Puts the speech at one of its resting places. The double-income hints speak from above the bar of buttons.
void MoveSayTo(const UIGuide& guide, const Ref<Node>& anchor) {
    const Ref<RectTransform> box = guide.sayNode ? guide.sayNode->Get<RectTransform>() : nullptr;
    const Ref<RectTransform> place = anchor ? anchor->Get<RectTransform>() : nullptr;
    if (box && place) box->SetAnchoredPosition(place->AnchoredPosition());
}

/// A hole over a button that is not on screen would hold the player, as one over nothing would.
Ref<Node> OnScreen(const Ref<Node>& target) {
    return target && target->IsActiveInHierarchy() ? target : nullptr;
}

}  // namespace

// ---- The race ----

void UIGuide::ComeMatch() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    Show(*guide, {.id = kStepMatch,
                  .text = "672",
                  .action =
                      [] {
                          CloseGuide();
                          if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnMatch();
                      },
                  .tag = "bisai"});
}

// ---- Airport orders ----

void UIGuide::ComeAirGet() {
    const Ref<UIGuide> guide = Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!guide || !main || !sideTutorials) return;
    if (main->objAirPlane) main->objAirPlane->SetActive(true);
    ShowBottomMask(false);
    Show(*guide, {.id = kStepAirport, .text = "547", .hole = main->objAirPlane, .tag = "feiji", .pointsAt = true});
    ShowTopMask(false);
}

void UIGuide::ComeAirGet2(Ref<Node> target) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepAirport) return;
    Show(*guide, {.id = kStepAirOrder, .text = "", .hole = OnScreen(target), .pointsAt = true});
    ShowTopMask(false);
}

void UIGuide::ComeAirGet3() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepAirOrder) return;
    Show(*guide, {.id = kStepAirDone, .text = "548", .action = [] { CloseGuide(); }});
    ShowTopMask(false);
}

// ---- Double income ----

void UIGuide::ComeGuideDouble(Ref<Node> target) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    Show(*guide, {.id = kStepDouble,
                  .text = "1026",
                  .hole = OnScreen(target),
                  .tag = "shuangbei",
                  .showTween = false,
                  .hiddenTween = false,
                  .scale = 2,
                  .pointsAt = true});
    MoveSayTo(*guide, guide->sayAnchor2);
}

void UIGuide::ComeGuideDoubleOver(Ref<Node> target) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    Show(*guide, {.id = kStepDoubleOver,
                  .text = "1027",
                  .hole = OnScreen(target),
                  .tag = "shuangbeiOver",
                  .showTween = false,
                  .hiddenTween = false,
                  .scale = 2,
                  .pointsAt = true});
    MoveSayTo(*guide, guide->sayAnchor2);
}

void UIGuide::ComeGuideDouble2(Ref<Node> target) {
    // Only from the hint's step: a page opened after a hint that never showed has nothing to go on from.
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepDouble) return;
    MoveSayTo(*guide, guide->sayAnchor0);
    Show(*guide, {.id = kStepDoubleWatch, .text = "", .hole = OnScreen(target), .pointsAt = true});
}

void UIGuide::ComeCloseGuideDouble() {
    if (guideId == kStepDoubleWatch || guideId == kStepDoubleOver) CloseGuide();
}

// ---- Rebirth ----

void UIGuide::ComeReborn(Ref<Node> target) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    Show(*guide, {.id = kStepReborn, .text = "157", .hole = OnScreen(target), .tag = "zhuansheng", .pointsAt = true});
    ShowTopMask(false);
}

void UIGuide::ComeReborn2() {
    if (!isGuide || guideId > kStepReborn) return;
    guideId = kAfterReborn;
    CloseGuide();
}

// ---- The next farm ----

void UIGuide::ComeUpgradeFarm() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepFarm,
                .text = "1643",
                .action =
                    [raw] {
                        if (const auto camera = Rig(); camera && ObjMgr::unlockPos.HasIndex(kSecondFarm)) {
                            camera->FocusCameraOnTarget(ObjMgr::unlockPos[kSecondFarm] + kSignOffset, 0, false);
                        }
                        Show(*raw, {.id = kStepFarm, .text = "", .hole = raw->btnBlack});
                        // The bar of buttons stays covered until the sign is tapped; the top bar's cover goes with
                        // the speech, as at every step without one.
                        ShowBottomMask(true);
                    },
                .tag = "xiaoji"});
}

void UIGuide::ComeUpgradeFarm2(Ref<Node> buyBtn) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepFarm) return;
    // The list may have been scrolled on an earlier opening: the row must be where the hole will be.
    const Ref<Node> row = buyBtn ? buyBtn->Parent() : nullptr;
    const Ref<Node> list = row ? row->Parent() : nullptr;
    if (const Ref<RectTransform> rect = list ? list->Get<RectTransform>() : nullptr) rect->SetAnchoredPosition({0, 0});
    HiddenArrow();
    Show(*guide, {.id = kStepFarmBuy, .text = "", .hole = OnScreen(buyBtn), .tag = "xiaoji", .pointsAt = true});
}

void UIGuide::ComeUpgradeFarm3() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != kStepFarmBuy) return;
    Show(*guide, {.id = kStepFarmBuilding, .text = "1644", .action = [] { CloseGuide(); }});
    // The speech stands where the bar of buttons is, which the cover would dim.
    ShowBottomMask(false);
}

void UIGuide::ComeUpgradeFarm4() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials) return;
    if (ISave::GetInt(kChickenOverKey, 0) != 0 || !Data::openList.Contains(kSecondFarm)) return;
    ISave::SetInt(kChickenOverKey, 1);
    Show(*guide, {.id = kStepFarmOpen, .text = "1645", .face = 3, .action = [] { CloseGuide(); }});
    KelAnalystic::EventAdjust("AJZQLevel", "", "", "");
}

// ---- The third farm ----

void UIGuide::GuideFanqie() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !sideTutorials || isGuide) return;
    if (ISave::GetInt(kFanqieKey, 0) != 0 || !Data::openList.Contains(kThirdFarm)) return;
    ISave::SetInt(kFanqieKey, 1);
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepThirdFarm,
                .text = "1682",
                .face = 3,
                .action = [raw] { Show(*raw, {.id = kStepThirdFarm, .text = "1683", .action = [] { CloseGuide(); }}); },
                .tag = "fanqieyuan"});
}

}  // namespace fm
