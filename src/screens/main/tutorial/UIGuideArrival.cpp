// The side tutorials of the arrival in a new world, the new player's pack and managers.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/HollowMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ManagerWay.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/rebirth/UIRebirthInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
using namespace guide;

namespace {

constexpr const char* kGuideManagerKey = "Game_GuideManager";
constexpr const char* kArrivalKey = "Game_GuideZhuangsheng";
/// Followed by the world's number.
constexpr const char* kWorldTipKey = "Game_GuideTipRebirth";

/// The world whose first start has the arrival tutorial; each later one has a tip.
constexpr int kArrivalWorld = 2;
constexpr float kCurtainSeconds = 2;
/// The pause between the map going and the helicopter setting off.
constexpr float kBeforeFlight = 1;
/// The id that the arrival tutorial leaves when it is over.
constexpr int kArrivalOver = 191;

// The manager tutorial's last step points at the walking manager through a hole of its own.
constexpr const char* kManagerHoleName = "guideManagerHole";
constexpr float kManagerHoleSize = 250;
constexpr Vec3 kManagerHoleAt{20, 0, 0};
/// The first manager works on the first farm.
constexpr int kManagerFarm = 0;
constexpr float kManagerFollowSpeed = 7;

Ref<UIMainMenuPanel> Main() {
    return IGame::GetUIMain();
}

/// What a step may point at: a hole over something hidden would hold the player with nothing to touch.
Ref<Node> OnScreen(const Ref<Node>& target) {
    return target && target->IsActiveInHierarchy() ? target : nullptr;
}

/// The world map, opened on its popup about the world at `worldIndex` of the world table; false when the map or its
/// popup is missing.
bool OpenWorldInfo(int worldIndex, int opener) {
    RebirthUIEvent::showRebirthUI.Raise();
    const Ref<RebirthUIPanel> map = VoUIPage::GetPage<RebirthUIPanel>();
    if (!map || !map->uiRebirthInfo) {
        Log::Error("the world map has no popup about a world for the tutorial");
        return false;
    }
    map->uiRebirthInfo->Open(worldIndex, opener);
    return true;
}

/// The new player's pack: the step that points at its button.
constexpr int kPackButtonStep = 502;
constexpr std::string_view kPopupsNode = "popups";

/// Watches over the pack's step while it waits for its button.
Subscription packStepWatch;

/// A touch can still reach the button: it takes touches, and no window of the main screen or page lies over it.
bool InReach(const UIMainMenuPanel& main, const Ref<Node>& button) {
    if (!button || !button->IsActiveInHierarchy()) return false;
    for (Ref<Node> at = button; at; at = at->Parent()) {
        const Ref<AlphaGroup> group = at->Get<AlphaGroup>();
        if (group && !group->takesTouches) return false;
    }
    for (const Ref<VoUIPage>& page : VoUIPage::allPages()) {
        if (page && page->isActive() && page->type == UIType::Normal) return false;
    }
    const Ref<Node> popups = main.node->Child(kPopupsNode);
    return !popups ||
           std::ranges::none_of(popups->ChildList(), [&main](const auto& popup) { return main.IsShown(popup.get()); });
}

/// The mask's own shade, while the arrival keeps it clear.
std::optional<Color> maskShade;

/// While the new world is shown on the map and the helicopter flies in, a black curtain lifts off the world and the
/// overlay dims nothing. Over the map it takes no touch either, since the map lies under it.
void HoldForArrival(UIGuide& guide) {
    guide.canClick = false;
    guide.action = nullptr;
    guide.node->GetOrAdd<AlphaGroup>()->alpha = 1;
    guide.node->SetActive(true);
    if (guide.mask) {
        if (!maskShade) maskShade = guide.mask->color;
        guide.mask->color = kClear;
        guide.mask->node->SetActive(false);
    }
    if (guide.sayNode) guide.sayNode->SetActive(false);
    if (guide.finger) guide.finger->SetActive(false);
    if (guide.btnBlack) guide.btnBlack->SetActive(false);
    if (!guide.tempBlackTop) return;
    guide.tempBlackTop->SetActive(true);
    if (const Ref<Image> curtain = guide.tempBlackTop->Get<Image>()) {
        curtain->color = kBlack;
        Tween::Tint(curtain, kClear, kCurtainSeconds);
    }
}

void EndArrival() {
    UIGuide::guideId = kArrivalOver;
    UIGuide::CloseGuide();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->GuideAirportEnd(nullptr);
    if (const Ref<UIMainMenuPanel> main = Main()) main->BtnShow();
    UIGuide::isZhuansheng = false;
}

void ShowWorldTip(int world) {
    const std::string key = kWorldTipKey + std::to_string(world);
    if (ISave::GetInt(key, 0) != 0) return;
    ISave::SetInt(key, 1);
    OpenWorldInfo(world - 1, UIRebirthInfo::kByLaterWorldTip);
}

/// The button that the last manager step's hole lies over, which draws nothing.
Ref<Node> MakeManagerHole(UIGuide& guide) {
    const Ref<RectTransform> rect = RectTransform::Create(kManagerHoleName, guide.node);
    rect->SetSize({kManagerHoleSize, kManagerHoleSize});
    rect->node->SetLocalScale(Vec3(1));
    rect->node->SetLocalPosition(kManagerHoleAt);
    rect->node->Add<HitArea>()->color = kClear;
    rect->node->Add<Button>();
    return rect->node;
}

}  // namespace

// ---- The arrival in a new world ----

void UIGuide::GuideZhuansheng() {
    if (!sideTutorials) return;
    const int world = IGame::worldIdCur;
    if (world > kArrivalWorld) return ShowWorldTip(world);
    if (world != kArrivalWorld || ISave::GetInt(kArrivalKey, 0) != 0) return;
    ISave::SetInt(kArrivalKey, 1);
    isGuide = true;
    isZhuansheng = true;
    const Ref<UIMainMenuPanel> main = Main();
    if (main) main->BtnHidden();
    if (const Ref<UIGuide> guide = Current()) HoldForArrival(*guide);
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->CameraPos();
    // Without the map to show the new world the helicopter comes at once.
    if (!OpenWorldInfo(kArrivalWorld - 1, UIRebirthInfo::kByFirstRebirthGuide)) GuideGuideZhuansheng3();
}

void UIGuide::GuideGuideZhuansheng3() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isZhuansheng) return;
    // The flight is to be watched: the clear mask holds the touches from now on.
    if (guide->mask) guide->mask->node->SetActive(true);
    Timer::After(guide.Get(), kBeforeFlight, [] {
        const Ref<ObjMgr> hub = ObjMgr::Current();
        if (hub) {
            hub->GuideAirportInit([] { GuideZhuansheng2(); });
        } else {
            GuideZhuansheng2();
        }
    });
}

void UIGuide::GuideZhuansheng2() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isZhuansheng) return;
    if (guide->tempBlackTop) guide->tempBlackTop->SetActive(false);
    if (guide->mask) {
        guide->mask->node->SetActive(true);
        if (maskShade) guide->mask->color = *maskShade;
    }
    maskShade.reset();
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = 190,
                .text = "1684",
                .face = 3,
                .action = [raw] { Show(*raw, {.id = 190, .text = "1685", .action = [] { EndArrival(); }}); },
                .tag = "shapan2"});
}

// ---- The new player's pack ----

void UIGuide::GuideNewPlayerActivity1() {
    const Ref<UIGuide> guide = Current();
    if (!sideTutorials || !guide) return;
    Show(*guide, {.id = 501, .text = "1983", .action = [] { GuideNewPlayerActivity2(); }});
}

void UIGuide::GuideNewPlayerActivity2() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    const Ref<UIMainMenuPanel> main = Main();
    const Ref<Node> button = main && main->newPlayerBtn ? main->newPlayerBtn->GetGuideTrans() : nullptr;
    Show(*guide, {.id = kPackButtonStep, .text = "", .face = 2, .hole = OnScreen(button), .pointsAt = true});
    if (!isGuide || guideId != kPackButtonStep) return;
    // Another window may take the main screen while the step waits, such as a farm opened by the task page's way to
    // the main task: the button is then out of reach, and the step gives way rather than wait for a touch that cannot
    // come. The button stays, and opens the pack as at any other time.
    packStepWatch.Cancel();
    packStepWatch = Timer::EachFrame(guide.Get(), [button] {
        const bool waits = isGuide && guideId == kPackButtonStep;
        const Ref<UIMainMenuPanel> main = Main();
        if (waits && main && InReach(*main, button)) return;
        if (waits) CloseGuide();
        packStepWatch.Cancel();
    });
}

void UIGuide::GuideNewPlayerActivity3() {
    // A stored 502 from an earlier run is no step on screen.
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide) return;
    Show(*guide, {.id = 503, .text = "1984", .face = 3, .action = [] { CloseGuide(); }});
}

// ---- Managers ----

void UIGuide::ComeGuideManager() {
    if (isGuide || !Data::IsOpenManager() || IsManagerGuide()) return;
    // Set also without the tutorial: from now on managers stay open and the free manager comes by.
    ISave::SetInt(kGuideManagerKey, 1);
    if (!sideTutorials || !IGame::managerId.empty()) return;
    GuideManager1();
}

void UIGuide::GuideManager1() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    Show(*guide, {.id = 600,
                  .text = "2034",
                  .face = 3,
                  .action =
                      [] {
                          if (const Ref<UIMainMenuPanel> main = Main()) main->ShowTimerManagerImmidiately();
                          GuideManager2();
                      },
                  .tag = "GuideManager1"});
}

void UIGuide::GuideManager2() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    const Ref<UIMainMenuPanel> main = Main();
    const Ref<Node> timer = main ? main->timeManagerNode : nullptr;
    Show(*guide, {.id = 601, .text = "", .hole = OnScreen(timer), .tag = "GuideManager2", .pointsAt = true});
}

void UIGuide::GuideManager3() {
    // Only the popup opened from the step that points at its button goes on with the chain.
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != 601) return;
    Show(*guide, {.id = 602, .text = "2035", .face = 3, .action = [] { GuideManager4(); }, .tag = "GuideManager3"});
}

void UIGuide::GuideManager4() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    const Ref<UIMainMenuPanel> main = Main();
    const Ref<Node> watch = main && main->uiWatchManager ? main->uiWatchManager->GetBtnTransform() : nullptr;
    Show(*guide, {.id = 603,
                  .text = "",
                  .hole = OnScreen(watch),
                  .tag = "GuideManager4",
                  .hiddenTween = false,
                  .pointsAt = true});
}

void UIGuide::GuideManager5() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != 603) return;
    const Ref<UIMainMenuPanel> main = Main();
    const Ref<Node> jump = main && main->uiUnlockMatch ? main->uiUnlockMatch->GetBtnTransform() : nullptr;
    Show(*guide, {.id = 604, .text = "", .hole = OnScreen(jump), .tag = "GuideManager5", .pointsAt = true});
}

void UIGuide::GuideManager5_1() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != 604) return;
    const Ref<UIMainMenuPanel> main = Main();
    const Ref<Node> tab = main && main->uiFarmUp ? main->uiFarmUp->GuideGetManagerTabBtn() : nullptr;
    Show(*guide, {.id = 605, .text = "", .hole = OnScreen(tab), .tag = "GuideManager5_1", .pointsAt = true});
}

void UIGuide::GuideManager6() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId != 605) return;
    Show(*guide, {.id = 606, .text = "2036", .face = 3, .action = [] { CloseGuide(); }, .tag = "GuideManager6"});
}

void UIGuide::GuideManager7() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId != 606) return;
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<ManagerWay> walker = hub ? hub->GetManagerByFarmID(kManagerFarm) : nullptr;
    const Ref<CameraActionMgr> camera = Rig();
    const bool follows = walker && camera;
    if (walker) walker->ShowGuideSelect();
    if (follows) {
        camera->FocusCameraOnTarget(walker->node->Position(), 0, true);
        // The manager walks on, and the view keeps it in the hole.
        camera->CameraFollowTarget(walker->node, kManagerFollowSpeed);
    }
    const Ref<Node> hole = MakeManagerHole(*guide);
    // However the step ends, by a tap or by another step in its place, and even if the manager has gone meanwhile,
    // the view is let go and the hole goes.
    Timer::EachFrame(hole, [walker, follows, hole] {
        if (isGuide && guideId == 607) return;
        if (walker) walker->HideGuideSelect();
        if (const Ref<CameraActionMgr> view = Rig(); view && follows) {
            view->StopCameraFollow();
            // The half-screen focus gives the player's zoom back, as a page does when it closes.
            view->ResetAudioTriggerLocalPos();
        }
        hole->Destroy();
    });
    // A tap on the button in the hole ends the step as a tap anywhere else does.
    const auto finish = [] {
        if (isGuide && guideId == 607) CloseGuide();
    };
    const Ref<Button> button = hole->Get<Button>();
    button->onClick.Add(button.Get(), finish);
    Show(*guide, {.id = 607,
                  .text = "2037",
                  .face = 3,
                  .hole = hole,
                  .action = finish,
                  .tag = "GuideManager7",
                  .hiddenTween = false,
                  .type = GuideShowType::NoFingerAndCircle});
}

}  // namespace fm
