#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Sequence.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class Animation_RotateZ;
class Animation_Tween_Color;
class Animation_Tween_Scale;
class ChristmasLogic;
class MainMenuUIPanel;
class MyButton;
class MyText;
class RecommendLogic;
class UIAds;
class UIAirPlane;
class UIBox;
class UIBuildingInfo;
class UIFarmUp;
class UIFastBuild;
class UIGoodGame;
class UIGoldVip;
class UIGotoGem;
class UILoading;
class UIMatch;
class UIShop;
class UIUpgrade;
class UIUnlockMatch;
class UIWatchManager;

/// The main screen over the world: it sits on the main menu's page, restores what a world does not restore by itself
/// when it starts, drives the screen's timers each frame, saves the game every two minutes, and opens and closes the
/// popups that lie on it. The side buttons slide away while something takes over the screen.
///
/// Popups open with `OpenUI` and close with `CloseUI`. A closing popup swallows touches until it is gone, and asking
/// for it again ends its closing.
class UIMainMenuPanel : public SceneSingleton<UIMainMenuPanel> {
public:
    static void Describe(Schema& schema);

    static constexpr float kPopupSeconds = 0.3f;
    /// Where a popup comes from and goes to, from its place of rest.
    static constexpr Vec2 kPopupOffset{0, 250};
    static constexpr float kSaveInterval = 120;
    static constexpr float kRedPointInterval = 1;
    /// The lucky wheel's button shows from this price level of the first farm, or in any later world.
    static constexpr int kWheelPriceLevel = 150;

    // The popups on the screen. Those of features still to come are their slots; each gets its class with them.
    Ref<UIAirPlane> uiAirPlane;
    Ref<Node> uiGuide;
    Ref<UIMatch> uiMatch;
    Ref<UIAds> uiAds;
    Ref<UIUnlockMatch> uiUnlockMatch;
    Ref<UIUpgrade> uiUpgrade;
    Ref<UIGoodGame> uiGoodGame;
    Ref<Node> uiDouble;
    Ref<UIFastBuild> uiFastBuild;
    Ref<UILoading> uiLoading;
    Ref<Node> uiStockSpeed;
    Ref<UIFarmUp> uiFarmUp;
    Ref<Node> uiLogin;
    Ref<UIShop> uiShop;
    Ref<UIBox> uiBox;
    Ref<UIBuildingInfo> uiBuildingInfo;
    Ref<UIGotoGem> uiGotoGem;
    Ref<UIWatchManager> uiWatchManager;
    Ref<UIGoldVip> uiGoldVip;
    Ref<Node> uiBag;
    Ref<Node> uiCardAchievement;
    Ref<Node> uiTipBox;
    Ref<Node> taskRewardLogic;
    Ref<Node> newPlayerPanel;
    /// The multiplier panel of double income; it does not count as an open window.
    Ref<Node> doubleNode;
    Ref<ChristmasLogic> christmasLogic;  // TODO(offers)
    Ref<RecommendLogic> recommendLogic;  // TODO(offers)

    /// The main menu's page, which this screen lies on.
    Ref<MainMenuUIPanel> mainMenuUIPanel;

    // The side buttons, which slide out by their offsets and fade.
    List<Ref<Node>> btnList;
    List<Vec3> btnInitPos;
    List<Vec3> btnAddPos{Vec3{250, 0, 0}, Vec3{200, 0, 0},  Vec3{0, -300, 0}, Vec3{-200, 0, 0},
                         Vec3{0, 200, 0}, Vec3{-200, 0, 0}, Vec3{-200, 0, 0}, Vec3{200, 0, 0}};
    float tweenTime = 0.5f;

    // Buttons and nodes.
    /// Its child 0 is the badge of a subscription reward to collect.
    Ref<Node> btnGoldVip;
    /// Its parent is the no-ads slot, which it shares with `recommendEnterBtn`.
    Ref<Node> btnNoAds;
    Ref<Node> recommendEnterBtn;
    Ref<Animation_RotateZ> btnLoginEvery;
    /// The lucky wheel; its child 0 is the wheel that turns.
    Ref<MyButton> turntableBtn;
    /// The cross-promotion button.
    Ref<MyButton> m_Brindleway;
    Ref<Node> objAirPlane;
    Ref<Animation_Tween_Scale> tweenAir;
    Ref<Animation_Tween_Color> tween_rebirth;
    Ref<Animation_Tween_Color> tween_buildingInfo;
    /// The farm-management button, where decoration materials fly to.
    Ref<Node> btnAd;
    Ref<Node> btnShop;
    /// The gold box's button, with its life; and the wait for the next box, over where it will stand.
    Ref<Node> timeBoxNode;
    Ref<MyText> timeBox;
    Ref<Node> timeBoxComingNode;
    Ref<MyText> timeBoxComing;
    /// The lucky wheel's spins left today, on its button's badge, which is the label's parent.
    Ref<MyText> redTurn;
    /// Where the screen's purely visual flyers land; the top bar's gem counter when unset.
    Ref<Node> flyPos;

    // Layers and covers.
    /// What the bubbles over the world are shown under, behind the pages. The world brings it.
    Ref<Node> rootBubble;
    /// Above every popup of the screen.
    Ref<Node> rootTop;
    /// The labels over construction sites.
    Ref<Node> rootBuilding;
    Ref<Node> maskGray;
    /// Covers over the top bar and the bottom bar, for the tutorial.
    Ref<Node> topMask;
    Ref<Node> bottomMask;
    Ref<Node> bottom;

    // Red points.
    Ref<Node> redReborn, redBuild, redTask, redShop, redPointAirPlane, redUpgrade, redVip, redGrow;
    float tickMoney = 0;

    float saveTick = 0;
    float saveTickMax = kSaveInterval;
    /// The popup animation that was built last.
    Sequence sequence;
    /// Where the camera looks for the new-player award: beside the farm-management office.
    Vec3 doorMgrPos{};
    /// The multiplier panel is opening.
    bool isOpenBtnDouble = false;

    // Values of the screen's other features.
    float matchShowTime = 120;
    float matchingDuring = 180;
    float tickCheck = 0.5f;
    float effectStockMax = 60;
    bool channelCanShow = true;
    bool tradeCanShow = true;
    bool trainCanShow = true;
    bool vipCanShow = true;
    bool stockCanShow = true;
    float guideTime = 1;
    float hintInterval = 2;
    /// Counts towards the next hint; -1 makes it wait a second longer.
    float guideTimeCount = 0;
    int CountSmileMax = 5;
    Vec3 addPos{0, 80, 0};
    static inline float matchingTime = 300;
    /// How much faster customers walk and farms trade, while the trade boost runs.
    static inline float tradeSpeed = 1;
    bool isStockSpeed = false;              // TODO(boosts)
    static inline float matchCount = 0;     // TODO(race)
    static inline float duringCount = 0;    // TODO(race)
    static inline float matchingCount = 0;  // TODO(race)
    /// The share by which the running advertising campaign shortens the time between two vehicles.
    static inline float addAdEffect = 0;
    /// Seconds left of the free manager's offer; 0 while none runs.
    static inline float managerFlow = 0;  // TODO(boosts): the clock that starts and ends the offers
    /// Ends the free manager's offer.
    void ManagerOver();

    // Popups.
    /// Slides a popup in and fades it up. A popup that is closing stops closing and opens again.
    void OpenUI(Ref<Node> ui, std::function<void()> finishAction = {});
    /// Slides a popup out and fades it; it swallows touches at once and is switched off at the end.
    void CloseUI(Ref<Node> ui);
    /// Whether the popup is on the screen and not on its way out.
    bool IsShown(const Ref<Node>& ui) const;
    /// Whether any popup that counts as a window is active.
    bool isOpen() const;
    void BtnOpenUILoading();
    void BtnCloseUILoading();
    /// While the race is open, its level picture follows the balances.
    void UpdateUIState();

    // The side buttons.
    void BtnPosInit();
    void BtnHidden();
    void BtnShow();
    /// The daily-login and subscription buttons, together.
    void GuideBtnState(bool active);
    void UpdateRedPoint();
    void UpdateSave();

    // The buttons that open other features.
    void BtnBuildInfo();
    void BtnCloseBuildInfo();
    void BtnGoodGames();
    void BtnAirPlane();
    void BtnUpgrade();
    /// Nothing while the shop is up.
    void BtnShop();
    /// The lucky wheel from a treasure box. Nothing while it is up.
    void BtnBox();
    /// The lucky wheel from its button. Nothing while it is up.
    void OpenTurnplate();
    void BtnFarmUp(int farmId, bool showGuideUpgrade);
    void BtnManager(int farmId);
    void BtnGrowBag();
    void BtnOpenUnit() {}
    void BtnLoadingView() {}
    void UpdateBtnAgentActive() {}

    // Double income and the campaign.
    void InitDoubleTime() {}  // TODO(double)
    /// Rebuilds the campaign from its stored time left and stamp, so that time spent away counts.
    void InitAdTime();
    void UpdateDoubleTime() {}  // TODO(double)
    /// The campaign's countdown; at 0 the arrival rate returns to normal and a new campaign may be bought.
    void UpdateAdTime();
    void SaveDoubleTime() {}  // TODO(double)
    /// Stores the campaign's whole seconds left, and when.
    void SaveAdTime();
    void BtnDouble() {}        // TODO(double)
    void BtnDoubleUI() {}      // TODO(double)
    void BtnScreen() {}        // TODO(double)
    void ShowGuideDouble() {}  // TODO(double)

    /// Refreshes the multiplier panel and, with `show`, flashes it.
    void UpdateDoubleUI(bool /*show*/) {}  // TODO(double)
    /// The boost banner, with a text id and its two arguments; ignored while one is on the screen.
    // TODO(double)
    void ShowDoubleEffect(std::string_view /*id*/, std::string_view /*msg0*/, std::string_view /*msg1*/) {}

    // Hints and warnings.
    void GuideDataInit() {}            // TODO(hints)
    void UpdateGuide() {}              // TODO(hints)
    void UpdateIsWarning() {}          // TODO(hints)
    void BtnWarningPark() {}           // TODO(hints)
    void BtnWarningDoor() {}           // TODO(hints)
    void BtnWarningUpgrade() {}        // TODO(hints)
    void CloseGuideDoor() {}           // TODO(tutorial)
    void CloseGuidePark() {}           // TODO(tutorial)
    void CloseGuideUpgrade() {}        // TODO(tutorial)
    void CloseGuideParkOnOpen() {}     // TODO(tutorial)
    void CloseGuideUpgradeOnOpen() {}  // TODO(tutorial)
    void SetGuideUpgrade() {}          // TODO(tutorial)
    /// The gate's page has opened, or a channel was bought or raised.
    void CloseGuideDoorOnOpen() {}  // TODO(tutorial)
    /// A gate channel has been bought.
    void SetGuideDoor() {}  // TODO(tutorial)

    // Facilities, boxes and the daily buttons.
    /// The gold box's life on its button, while it lives.
    void UpdateBoxUI();
    /// The wait for the next treasure box runs while none is out, and a box comes at its end.
    void UpdateBoxComing();
    /// The wait shows where the box will stand.
    void UpdateBoxComingPos();
    /// Shows the wait for the next box, and the gold box's button.
    void ShowBoxTimers(bool coming, bool gold);
    /// The decoration tutorial is over, or it was done in an earlier world: treasure boxes may come.
    static bool TaiziOver();
    /// The lucky wheel's badge counts today's spins left, and hides at none.
    void UpdateTurnReddot();
    /// Hides the growth pack's button a while after its last row is claimed.
    void BtnBagHidden();
    void UpdateBtnBag() {}    // TODO(offers)
    void UpdateBagRed() {}    // TODO(offers)
    void InitLoginEvery() {}  // TODO(login)
    void BtnLoginEvery() {}   // TODO(login)
    void UpdateFreeAirport();
    void UpdateBtnAirPlane();
    /// Once every order of the day is collected, hides the airport button a while later.
    void HiddenBtnAirPlane();
    // The box shop's timers at each world start, and the sale's countdown.
    void InitShopTime();
    void UpdateShopSale();

    // Offers.
    void onTriggerChristmas() {}      // TODO(offers)
    void onTriggerRecommend() {}      // TODO(offers)
    void onRecommendActivityEnd() {}  // TODO(offers)
    void showSantaClaus() {}          // TODO(offers)
    /// Shows the no-ads button once it has been revealed, for as long as ads are on.
    void UpdateNoAdsActive();
    /// At each start: the subscription's offer once a run, outside the tutorial, to a player who has none; otherwise,
    /// and after it, the earnings of the absence.
    void TipInitIAP();
    void TipSubscribe();
    /// The subscription's button stays while there is something to buy or collect; its badge while a reward waits.
    void InitGoldVip();
    /// After today's reward: the badge goes, and the button a while later.
    void UpdateSubscribe();
    void UpdateSubscribePos() {}  // TODO(offers)
    void BtnNoAds();
    void BtnGoldVip();
    void BtnChristmas() {}                // TODO(offers)
    void OnRecommendEvent() {}            // TODO(offers)
    void OpenNewPlayerPanel() {}          // TODO(offers)
    void GuideShowNewPlayerActivity() {}  // TODO(offers)

    // The race, tasks and timed boosts.
    void InitMatch() {}              // TODO(race)
    void UpdateMatcing() {}          // TODO(race)
    void ResetMatch() {}             // TODO(race)
    void ResetMatchTime() {}         // TODO(race)
    void ShowTaskComplete() {}       // TODO(tasks)
    void UpdateTaskTipProgress() {}  // TODO(tasks)
    void UpdateRewardBtn() {}        // TODO(boosts)
    void UpdateTimeManager() {}      // TODO(boosts)
    void InitTrain() {}              // TODO(boosts)
    void BtnVip() {}                 // TODO(boosts)
    void BtnChannel() {}             // TODO(boosts)
    void BtnTrade() {}               // TODO(boosts)
    void BtnTrain() {}               // TODO(boosts)
    /// A new world: the race starts again from its first level.
    void ChangeLand() {}  // TODO(race)

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void StartTurntable();
    void StartCrossPromotion();
    void OnCrossPromotionClick();
    void LimitCamera();
    void HideEmptyNoAdsSlot();
    void FindDoorMgrPos();

    /// The closes under way, by the instance id of their popup.
    std::unordered_map<std::uint64_t, Sequence> closings;
    Sequence turntableSpin;
    Subscription crossPromotionTimer;
    /// The cross-promotion button's presses on the days before this one.
    int crossPromotionPresses = 0;

public:
    // The advertising campaign, kept class-wide so that a running one outlives a world reload.
    /// Seconds left; 0 when none runs.
    static inline float addAdTimeCur = 0;
    /// The running campaign's full length.
    static inline float addAdTimeMax = 0;
    /// Starts campaign row `buyId` with `add` seconds, once the office has charged for it.
    static void AddAdTime(int buyId, float add);

    // The decorations in the scene: a child for each of the world's slots in each root, in slot order.
    /// What stands on a slot before it is built.
    static inline Ref<Node> buyNo;
    /// The built decorations, hidden until then.
    static inline Ref<Node> buyYes;
    /// The markers over the slots for sale.
    static inline Ref<Node> buyTip;
    /// The boxes that a tap on a slot hits.
    static inline Ref<Node> buyBox;
    /// Finds the roots in the scene and shows each slot of the current world built or not, as stored. At the start and
    /// whenever the roots have gone missing.
    static void InitCommon();
    /// Hides the slots of the first world until its opening decoration sequence is over.
    static void InitCommonNode();
    /// Shows the slots again once that sequence is over.
    static void UnlockCommonNode();
    /// Shows a slot's decoration built, and counts its bonus.
    static void UnlockCommon(int slot);
    /// Takes down a slot's marker.
    static void UnlockCommonTip(int slot);
};

}  // namespace fm
