// The opening tutorial: the first car, the first customer, the first farm's levels, the parking lot and the vending
// machine, and the goodbye at the main task's tip.

#include <algorithm>

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/HollowMask.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/names/NodeName.h"
#include "foundation/ui/widgets/MyButton.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/GuideStep.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"

namespace fm {
using namespace guide;

namespace {

// ComeCar and ComePerson hand the camera the same speed, so the move from the car to the customer
// keeps one pace.
constexpr float kFollowSpeed = 7;
/// The first steps: the tutorial person's id, and the wait before it speaks.
constexpr int kGuidePersonId = 1;
constexpr float kPersonSayDelay = 1;
constexpr float kPersonFocusDelay = 0.2f;
constexpr int kPriceLevelsToBuy = 10;

}  // namespace

// Uncovers the screen, then tries the first speech. ComeSayManager checks the step itself, so a
// call at a later step only takes the cover away.
void UIGuide::ComeGame() {
    const Ref<UIGuide> guide = Current();
    if (!guide) return;
    if (guide->tempBlackTop) guide->tempBlackTop->SetActive(false);
    guide->ComeSayManager();
}

void UIGuide::ComeSayManager() {
    if (guideId != kStepSayManager) return;
    Show(*this, {.id = kStepSayManager,
                 .text = "787",
                 .face = 3,
                 .action = [this] { ComeName(); },
                 .tag = "juqing",
                 .hiddenTween = false});
}

// Runs when the first speech is tapped. The step is set directly, without Show, because there is
// nothing new for the guide to say here: the tutorial person answers in the world instead.
void UIGuide::ComeName() {
    CameraToAnchor(kAnchorGate);
    // Not stored: a quit before the first car starts the opening again.
    guideId = kStepWaitCar;
    if (const auto hub = ObjMgr::Current()) hub->GuidePersonSayNo();
}

// Serves two cases. Before the naming step, with a guide on screen, it shows the naming speech;
// otherwise it marks the opening as complete and brings the main screen's buttons back.
void UIGuide::ComeNameChanged() {
    const Ref<UIGuide> guide = Current();
    if (guideId >= kStepName || !guide) {
        // Named outside the opening tutorial: from now on it is as at the next start.
        if (guideComplete) return;
        guideComplete = true;
        // A missing guide can lead here with an early step. The larger value wins, so an early
        // step is lifted to kAfterNaming and a later one is never moved back.
        guideId = std::max(guideId, kAfterNaming);
        // The flag and the step are already set at this point, so they hold even when there is no
        // main panel to update.
        const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
        if (!main) return;
        if (main->bottom) main->bottom->SetActive(true);
        main->GuideBtnState(true);
        return;
    }
    guide->CameraToAnchor(kAnchorGate);
    Show(*guide, {.id = kStepName,
                  .text = "146",
                  .action = [] { guideId = kStepWaitCar; },
                  .tag = "mingmin",
                  .hiddenTween = false});
}

void UIGuide::ComeCar() {
    const Ref<UIGuide> guide = Current();
    if (!guide || guideId > kStepWaitCar) return;
    // The last child is taken as the car to follow: with three cars on the node, that is index 2.
    // With no car the camera stays where it is, but the speech still comes.
    const Ref<Node> cars = Node::Find(NodeName::carNode);
    const Ref<Node> car = cars && cars->ChildCount() > 0 ? cars->Child(cars->ChildCount() - 1) : nullptr;
    if (const auto camera = Rig(); camera && car) camera->CameraFollowTarget(car, kFollowSpeed);
    // This speech has no action of its own; the tutorial goes on when ComePerson is called.
    Show(*guide, {.id = kStepCar, .text = "789", .face = 2, .showTween = false});
}

void UIGuide::ComePerson() {
    // Only while the tutorial runs: after a quit here the camera would follow a customer for good.
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepCar) return;
    const Ref<Customer> person = CustomerMgr::Instance().GetCustomerByGUID(kGuidePersonId);
    if (person) {
        person->isGuidePerson = true;
        // The flag has to be set before this call, so that the speed is worked out for a customer
        // who is already marked.
        person->UpdateSpeed();
        const Ref<Customer> speaker = person;
        // A second passes between the capture and the call, so the customer is tested again before
        // it speaks.
        Timer::After(guide.Get(), kPersonSayDelay, [speaker] {
            if (speaker) speaker->ShowBubble(bubbleType::sayText, "1641");
        });
    }
    // The step moves on even if no customer has that id; otherwise ComeFirst-sale steps would
    // still run, but the camera below would have no step to belong to.
    guideId = kStepPerson;
    const Ref<Node> followed = person ? person->node : Node::Find("CustomerNode/customer");
    Timer::After(guide.Get(), kPersonFocusDelay, [followed] {
        // The tutorial can end within the 0.2 seconds, and then nothing would later stop the
        // camera from following.
        if (!followed || !isGuide) return;
        if (const auto camera = Rig()) camera->CameraFollowTarget(followed, kFollowSpeed);
    });
}

// Only speaks. It sets no action, and the first sale, through ComeSaledFirst, is what leads on.
void UIGuide::ComeDoor() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepPerson) return;
    Show(*guide, {.id = kStepDoor, .text = "148", .tag = "jinmen"});
}

void UIGuide::ComeSaledFirst() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepDoor) return;
    // The camera has been on the customer since ComePerson and must be let go before the guide
    // turns to the farm.
    StopFollow();
    Show(*guide, {.id = kStepFirstSale,
                  .text = "803",
                  .action = [raw = guide.Get()] { raw->ComeTipUpgrade(); },
                  .tag = "goumai",
                  .hiddenTween = false});
}

void UIGuide::ComeTipUpgrade() {
    if (!isGuide || guideId > kStepFirstSale) return;
    StopFollow();
    Show(*this, {.id = kStepTipUpgrade, .text = "791", .action = [this] { ComeWaitClickFarm(); }, .showTween = false});
}

// Points the player at the first farm, child 0 of buildPos. The camera brings the farm into view,
// while the hole is cut over btnBlack at twice the size. The wait ends in ComeOpenUpgrade, when
// the farm's window opens.
void UIGuide::ComeWaitClickFarm() {
    ShowArrow(kAnchorFarm);
    const auto hub = ObjMgr::Current();
    const Ref<Node> farm = hub && hub->buildPos && hub->buildPos->ChildCount() > 0 ? hub->buildPos->Child(0) : nullptr;
    if (const auto camera = Rig(); camera && farm) camera->FocusCameraOnTarget(farm, 0);
    Show(*this, {.id = kStepTapFarm, .text = "", .hole = btnBlack, .scale = 2});
}

// Takes the arrow away as soon as the farm is tapped. The step is left alone, since
// ComeOpenUpgrade still has to accept it.
void UIGuide::ComeClickUpgrade() {
    if (isGuide && guideId < kStepPriceButton) HiddenArrow();
}

void UIGuide::ComeOpenUpgrade() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepTapFarm) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<Node> price =
        main && main->uiFarmUp && main->uiFarmUp->btnPrice ? main->uiFarmUp->btnPrice->node : nullptr;
    // The count starts with this window, so levels bought earlier do not shorten the lesson.
    guide->upgradeCount = 0;
    Show(*guide, {.id = kStepPriceButton, .text = "", .hole = price, .pointsAt = true});
}

void UIGuide::ComeOnUpgrad() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepPriceButton) return;
    // Counts first and compares after: calls one to nine return here, and the tenth goes on to the
    // praise.
    if (++guide->upgradeCount < kPriceLevelsToBuy) return;
    KelAnalystic::EventAdjust("zu8pld", "", "", "");
    Show(*guide, {.id = kStepLevelsBought,
                  .text = "793",
                  .face = 3,
                  .action =
                      [raw = guide.Get()] {
                          // The back button is looked up when the speech is tapped, not when it is
                          // shown. The second Show repeats the same step with no text, so for the
                          // other methods the tutorial has not moved.
                          const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
                          const Ref<Node> back = main && main->uiFarmUp && main->uiFarmUp->btnBack
                                                     ? main->uiFarmUp->btnBack->node
                                                     : nullptr;
                          Show(*raw, {.id = kStepLevelsBought, .text = "", .hole = back, .pointsAt = true});
                      },
                  .tag = "xiaomaishengji"});
}

// Accepts any step before its own, so closing the window early is enough: a player who leaves
// after three of the ten levels goes straight on to the parking lot. A second closing finds the
// step already set and does nothing.
void UIGuide::ComeCloseUpgrade() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId >= kStepUpgradeClosed) return;
    guideId = kStepUpgradeClosed;
    guide->ComeParkSay();
}

void UIGuide::ComeParkSay() {
    if (!isGuide || guideId > kStepUpgradeClosed) return;
    if (finger) finger->SetActive(false);
    if (sayNode) sayNode->SetActive(false);
    // The hole was over the closed window's back button.
    if (mask) mask->target = nullptr;
    // The guide stays up but takes no taps while the camera travels, so the player cannot act on a
    // step that is not yet explained.
    node->SetActive(true);
    canClick = false;
    CameraToAnchor(kAnchorPark);
    // The step is remembered so that the timer can tell whether the tutorial has moved on during
    // the wait; if it has, the late speech is dropped.
    const int waiting = guideId;
    Timer::After(this, kAfterMoveDelay, [this, waiting] {
        if (!isGuide || guideId != waiting) return;
        // One step in two parts: the speech first, then, once tapped, the arrow and the hole. Both
        // use kStepPark, so ComePark0 is accepted in either.
        Show(*this, {.id = kStepPark, .text = "800", .face = 4, .action = [this] {
                         ShowArrow(kAnchorPark);
                         Show(*this, {.id = kStepPark, .text = "", .hole = btnBlack, .scale = 1.5f});
                     }});
    });
}

void UIGuide::ComePark0(Ref<Node> lvUpBtn) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepPark) return;
    HiddenArrow();
    Show(*guide, {.id = kStepParkLevel, .text = "", .hole = lvUpBtn, .pointsAt = true});
}

// The caller's button is captured by the action, because the hole over it is only cut once the
// speech has been tapped.
void UIGuide::ComePark2(Ref<Node> backBtn) {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepParkLevel) return;
    KelAnalystic::EventAdjust("t9wbne", "", "", "");
    Show(*guide,
         {.id = kStepParkBack,
          .text = "792",
          .face = 3,
          .action = [raw = guide.Get(),
                     backBtn] { Show(*raw, {.id = kStepParkBack, .text = "", .hole = backBtn, .pointsAt = true}); },
          .tag = "parking"});
}

void UIGuide::ComeMainBtnAd() {
    const Ref<UIGuide> guide = Current();
    if (guide) guide->ComeAutoSale();
}

// Any step before the vending machine's is accepted, so earlier lessons that were not finished are
// passed over.
void UIGuide::ComeAutoSale() {
    if (!isGuide || guideId >= kStepVending) return;
    CameraToAnchor(kAnchorVending);
    if (finger) finger->SetActive(false);
    if (sayNode) sayNode->SetActive(false);
    // The hole was over the closed page's back button.
    if (mask) mask->target = nullptr;
    canClick = false;
    // Two calls within the delay start two timers with the same remembered step. The first to fire
    // moves the step to kStepVending, and the second then sees a different step and returns.
    const int waiting = guideId;
    Timer::After(this, kAfterMoveDelay, [this, waiting] {
        if (!isGuide || guideId != waiting) return;
        Show(*this, {.id = kStepVending, .text = "200", .action = [this] {
                         ShowArrow(kAnchorVending);
                         Show(*this, {.id = kStepVending, .text = "", .hole = btnBlack});
                     }});
    });
}

// Chains the speeches 201, 153 and 154, each opened by a tap on the one before, and the last tap
// calls EndOpening. All three share one step, so a repeated call in the middle does not start the
// talk again.
void UIGuide::ComeAutoSale2() {
    const Ref<UIGuide> guide = Current();
    if (!guide || !isGuide || guideId > kStepVending) return;
    HiddenArrow();
    UIGuide* raw = guide.Get();
    Show(*raw, {.id = kStepVendingTalk,
                .text = "201",
                .face = 2,
                .action =
                    [raw] {
                        Show(*raw, {.id = kStepVendingTalk, .text = "153", .face = 3, .action = [raw] {
                                        Show(*raw, {.id = kStepVendingTalk, .text = "154", .action = [raw] {
                                                        raw->EndOpening();
                                                    }});
                                    }});
                    },
                .tag = "shoumaiji"});
}

void UIGuide::EndOpening() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->bottom) main->bottom->SetActive(true);
    if (main) main->GuideBtnState(true);
    // Set before the task tip is shown: the opening already counts as complete while the tip and
    // the goodbye are still to come.
    guideComplete = true;
    guideTaskTip();
    KelAnalystic::EventAdjust("AJZQGuideFinish", "", "", "");
    KelAnalystic::EventAdjust("k6vsdr", "", "", "");
}

void UIGuide::guideTaskTip() {
    Show(*this, {.id = kStepTaskTip,
                 .text = "1837",
                 .action =
                     [this] {
                         // The tip is looked up at the tap, so the test below sees the main screen
                         // as it is then.
                         const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
                         const Ref<Node> tip = main ? main->GetTaskBtn() : nullptr;
                         // Without the task tip on screen the guide says goodbye at once, rather than at some later
                         // opening of the farm window.
                         if (!tip || !tip->IsActiveInHierarchy()) return GuideFinish();
                         Show(
                             *this,
                             {.id = kStepTaskTip, .text = "", .hole = tip, .tag = "click_task_tip1", .pointsAt = true});
                     },
                 .tag = "click_task_tip2"});
}

// Both parts of the task tip use kStepTaskTip, so this works during the speech as well as over the
// hole. The goodbye changes the step, which makes a second call harmless.
void UIGuide::ComeGuideFinish() {
    const Ref<UIGuide> guide = Current();
    if (guide && guideId == kStepTaskTip) guide->GuideFinish();
}

void UIGuide::GuideFinish() {
    Show(*this, {.id = kStepGoodbye,
                 .text = "2007",
                 .action =
                     [] {
                         // The guide closes first, so the upgrade tips appear on a screen that it
                         // no longer covers.
                         CloseGuide();
                         if (const auto sites = SceneObjMgr::Current()) sites->ShowUpgradeTipImmidiately();
                     },
                 .tag = "guideover"});
}

}  // namespace fm
