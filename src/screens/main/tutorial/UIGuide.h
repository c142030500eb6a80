#pragma once

#include <functional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class AlphaGroup;
class HollowMask;
class Image;
class MyText;
class Node;

/// Which of the pointing hand and the ring a step shows.
enum class GuideShowType { Default = 0, NoFinger = 1, NoCircle = 2, NoFingerAndCircle = 3 };

/// The tutorial: the main screen's overlay (`uiGuide`) that shows one step at a time, and the tutorial's state, which
/// lasts the whole run. A step is a speech from the guide, a dimming mask with one hole over what the player must
/// touch, a hand and a ring over that hole, and a tap anywhere else that moves the chain on. Gameplay calls the hooks
/// below when something happens; each checks the step on screen and shows the next. The gates tell other code what
/// the player may do while a step shows. Only `guideId` is stored, under "IGame_GuideId".
class UIGuide : public Component {
public:
    static void Describe(Schema& schema);

    /// The overlay of the main screen, or null while there is none.
    static Ref<UIGuide> Current();

    /// The opening tutorial's and the gate tutorial's steps, as the step table numbers them and `guideId` holds
    /// them. A new game starts at the first; steps from the naming on are stored.
    static constexpr int kStepSayManager = 0, kStepName = 2, kStepWaitCar = 3, kStepCar = 4, kStepPerson = 5,
                         kStepDoor = 6, kStepFirstSale = 7, kStepTipUpgrade = 8, kStepTapFarm = 9,
                         kStepPriceButton = 10, kStepLevelsBought = 11, kStepUpgradeClosed = 14, kStepPark = 15,
                         kStepParkLevel = 16, kStepParkBack = 17, kStepVending = 26, kStepVendingTalk = 27,
                         kStepTaskTip = 400, kStepGoodbye = 401;
    static constexpr int kStepGateLook = 119, kStepGate = 120, kStepGateLevel = 121, kStepGateDone = 122;

    // The state of the run.

    /// A step is on screen.
    static inline bool isGuide = false;
    /// The step last shown or set.
    static inline int guideId = 0;
    /// The opening tutorial is over; the main screen's warnings wait for it.
    static inline bool guideComplete = false;
    /// The analytics tag of the step on screen.
    static inline std::string desAnalystic;
    /// The tutorial after a move to another world runs.
    static inline bool isZhuansheng = false;
    /// The name page has been opened once this run for a farm without a name, after the opening tutorial.
    static inline bool nameOffered = false;
    /// Starts every world of the run as for a player who has been through the opening tutorial and passed the name
    /// page by, and a fresh game as one past the gate's tutorial too. For scripted runs that are not about the
    /// tutorial.
    static inline bool startPastOpening = false;
    /// Whether the side tutorials come. Scripted runs that are not about them leave them out, as for a player who has
    /// seen them all.
    static inline bool sideTutorials = true;

    // The overlay's parts (its template).
    Ref<Node> sayNode;
    Ref<AlphaGroup> sayNodeCanvasGroup;
    Ref<MyText> say;
    Ref<Image> icon;
    Ref<Node> sayAnchor0;
    Ref<Node> sayAnchor1;
    Ref<Node> sayAnchor2;
    /// Where the speech rests while the main screen's bottom bar shows: above it and the task tip.
    Ref<Node> sayAnchorBar;
    Ref<HollowMask> mask;
    Ref<Node> finger;
    Ref<Node> fingerObj;
    Ref<Node> fxRingObj;
    Ref<Node> circle;
    Ref<Node> btnBlack;
    Ref<Node> bgClear;
    Ref<Node> tempBlackTop;

    // The step on screen.
    bool canClick = false;
    std::function<void()> action;
    bool showTween = false;
    bool hiddenTween = false;
    int laugh = 0;
    /// Price levels bought during the farm window's step.
    int upgradeCount = 0;

    /// Shows a step. `texId` "" shows no speech; `unMask` null shows no hole, and `btnBlack` is the middle of the
    /// screen, where the camera has put what the player must tap.
    void ShowGuide(int _guideId, const std::string& _texId, int faceId, Ref<Node> _unMask,
                   std::function<void()> _action, const std::string& _desAnalystic, bool _showTween, bool _hiddenTween,
                   float circleScale, GuideShowType showType);
    /// A tap on the overlay outside the hole.
    void BtnFullScreen();
    void Analystic() const;

    /// Ends the step on screen; `guideId` stays.
    static void CloseGuide();
    /// Reads the stored step and starts the opening tutorial for a new player. At each world start.
    static void Init();
    /// The next world has been bought: whatever step is on screen ends, as the world it points into is going.
    static void Reborn();
    /// Whether the free first name page should open now: after the opening tutorial, for a farm without a name, once
    /// a run. The main screen asks when nothing else shows.
    static bool ShouldOfferName();
    /// The name page has been opened for that reason.
    static void NameOffered() { nameOffered = true; }

    // Gates.
    /// The first car and its customer may come once the farm has its name.
    static bool CanComeCar() { return guideId >= kStepWaitCar; }
    static bool CanComePerson() { return guideId >= kStepWaitCar; }
    /// Outside the tutorial a price level may always be bought.
    static bool CanUpgrade() { return !isGuide || guideId <= kStepPriceButton; }
    /// The farm window's press hint shows.
    static bool CanOpenUpgrade() { return isGuide && guideId <= kStepPriceButton; }
    /// Whether the parking lot's page may open, a level of it be bought, and the gate's page open: always outside the
    /// tutorial, and inside it only at the step that asks for it.
    static bool PatkCanOpen() { return !isGuide || guideId == kStepPark; }
    static bool CanUpgradePark() { return !isGuide || guideId == kStepParkLevel; }
    static bool GateCanOpen() { return !isGuide || guideId == kStepGate; }
    /// Whether a vending machine may be emptied yet.
    static bool CanGetSale() { return guideId >= kStepVending; }
    /// The step that opens the office on its campaign tab.
    static bool IsAdGuide() { return isGuide && guideId == 19; }
    /// Whether the tutorial lets the office be opened.
    static bool UpgradeFarmCanClick() { return !isGuide || guideId == 152; }
    // The steps that let a tap through an open page: on a for-sale sign, and on the treasure box.
    static bool IsChicken() { return isGuide && guideId == 152; }
    static bool IsZhuangshi() { return isGuide && guideId == 183; }
    static bool IsZhuangshiBaoxiang() { return isGuide && guideId == 185; }
    /// Whether the tutorial of a move to another world runs; no helicopter visit starts then.
    static bool IsZhuansheng() { return isGuide && isZhuansheng; }
    /// The manager tutorial has been reached.
    static bool IsManagerGuide();

    // The opening tutorial's hooks.
    static void ComeGame();
    /// The first name has been given.
    static void ComeNameChanged();
    /// A car has come: the first is followed with the camera.
    static void ComeCar();
    /// A vehicle's customers have appeared.
    static void ComePerson();
    /// A customer has begun its check-in.
    static void ComeDoor();
    /// A sale has been made.
    static void ComeSaledFirst();
    /// A farm was tapped: the arrow that points at it goes.
    static void ComeClickUpgrade();
    static void ComeOpenUpgrade();
    /// A price level is about to be bought in the farm window.
    static void ComeOnUpgrad();
    static void ComeCloseUpgrade();
    /// The car park's page has opened; `lvUpBtn` is its level button.
    static void ComePark0(Ref<Node> lvUpBtn);
    /// The car park's level is about to be bought; `backBtn` closes its page.
    static void ComePark2(Ref<Node> backBtn);
    /// The car park's page has closed.
    static void ComeMainBtnAd();
    /// A vending machine is being emptied.
    static void ComeAutoSale2();
    /// Every opening of the farm window: the tutorial's last step.
    static void ComeGuideFinish();
    // The gate tutorial's hooks.
    /// Starts the gate tutorial: the camera goes to the gate and the guide asks for a channel.
    static void ComeUpgradeDoor();
    /// Points at a gate channel's buy button.
    static void ComeUpgradeDoorUI(Ref<Node> target);
    /// A gate channel is being bought.
    static void ComeCloseDoorBtn(Ref<Node> target);
    // The farm-management window's campaign page; nothing to show there.
    static void ComeUIAdBtn0(Ref<Node> /*target*/) {}
    static void ComeUIAdBtn1(Ref<Node> /*target*/) {}
    static void ComeUIAdBtn2(Ref<Node> /*target*/) {}
    static void ComeMainBtnAd1() {}

    // The side tutorials: short chains that introduce each feature the first time it comes.

    // Race, airport orders, double income, rebirth, the next farm and the third farm.
    /// A race is offered.
    static void ComeMatch();
    /// The airport's orders are open for the first time.
    static void ComeAirGet();
    /// The airplane order board has opened; `target` is its first order's button.
    static void ComeAirGet2(Ref<Node> target);
    /// An order of the board has been collected.
    static void ComeAirGet3();
    /// The one-time hints at the main screen's double-income button, before the first double income and after it.
    static void ComeGuideDouble(Ref<Node> target);
    static void ComeGuideDoubleOver(Ref<Node> target);
    /// The double-income page has opened after the first hint; `target` is its watch button.
    static void ComeGuideDouble2(Ref<Node> target);
    static void ComeCloseGuideDouble();
    /// The coins cover the next world: points at the rebirth button `target`.
    static void ComeReborn(Ref<Node> target);
    /// The rebirth button was pressed.
    static void ComeReborn2();
    /// The next farm can be bought.
    static void ComeUpgradeFarm();
    /// The build list has opened on its farms; points at the next farm's buy button at its step.
    static void ComeUpgradeFarm2(Ref<Node> buyBtn);
    /// A farm's purchase is about to be paid for.
    static void ComeUpgradeFarm3();
    /// A construction has finished: once the second farm is open.
    static void ComeUpgradeFarm4();
    /// A construction has finished: once the third farm is open.
    static void GuideFanqie();

    // The shop's gold box, decorations and the treasure box, the lucky wheel.
    /// The farm window has closed.
    static void GuideShopBox();
    /// The shop has opened.
    static void GuideShopBox2();
    /// The shop's gold box was taken for free.
    static void GuideShopBox3();
    /// The summary of a box from the shop has closed.
    static void GuideShopBox4();
    /// The farm window has closed, or the main screen finds the decoration tutorial started and unfinished.
    static void GuideZhuangshi();
    /// The farm-management window has opened; at its step points at the first decoration card's build button.
    static void GuideZhuangshi2();
    /// A decoration has been built: the decoration step ends.
    static void GuideZhuangshiClose();
    /// The decoration's build effect has ended: the tutorial's treasure box comes.
    static void GuideZhuangshi3();
    static void GuideZhuangshi4();
    /// The treasure box was opened.
    static void GuideZhuangshi5();
    static void GuideZhuangshi6();
    /// The farm window has closed: the lucky wheel's tutorial, from its level.
    static void GuideTurnplate_Entry();
    /// The wheel has opened.
    static void GuideTurnplate_ClickStart();
    /// The wheel's spin for an advertisement has worked.
    static void GuideTurnplate_CloseUI();

    // The arrival in a new world, the new player's pack, managers.
    /// The main screen has started: the tutorial of a move to another world.
    static void GuideZhuansheng();
    /// The helicopter has brought the new world's manager.
    static void GuideZhuansheng2();
    /// The world information opened by that tutorial has closed, and the map with it.
    static void GuideGuideZhuansheng3();
    /// The new player's pack is offered.
    static void GuideNewPlayerActivity1();
    static void GuideNewPlayerActivity2();
    /// The pack was opened from the pointer.
    static void GuideNewPlayerActivity3();
    /// The farm window has closed, or the main screen checks: once managers are open, the manager tutorial.
    static void ComeGuideManager();
    static void GuideManager1();
    static void GuideManager2();
    /// The free-manager popup's opening has ended.
    static void GuideManager3();
    static void GuideManager4();
    /// The unlock popup of the hired manager has opened.
    static void GuideManager5();
    /// The farm window has opened.
    static void GuideManager5_1();
    /// The farm window's manager tab has opened.
    static void GuideManager6();
    /// The farm window has closed.
    static void GuideManager7();

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    // The chain's own steps.
    void ComeSayManager();
    void ComeName();
    void ComeTipUpgrade();
    void ComeWaitClickFarm();
    void ComeParkSay();
    void ComeAutoSale();
    void guideTaskTip();
    void GuideFinish();
    void EndOpening();

    void TypeText(const std::string& text);
    void PlaceHole(Ref<Node> target, float circleScale, int step);
    /// A step without speech and without a hole that hides the pointer and moves the camera to an arrow anchor.
    void CameraToAnchor(int anchor) const;

    List<int> laughList;
    Tween sayTween;
    Tween sayMove;
    Tween sayFade;
    /// The speech box leaving before the action of the step that was tapped.
    Tween sayHide;
};

}  // namespace fm
