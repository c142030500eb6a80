#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Sequence.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class AlphaGroup;
class CardAchievementLogic;
class Animation_Double;
class Animation_MoveX;
class Animation_RotateZ;
class Animation_Tween_Color;
class Animation_Tween_Scale;
class Image;
class ChristmasLogic;
class MainMenuUIPanel;
class MyButton;
class MyText;
class RecommendLogic;
class TaskRewardLogic;
class UIAds;
class UIAirPlane;
class UIBag;
class UIBox;
class UIBuildingInfo;
class UIDouble;
class UIFarmUp;
class UIFastBuild;
class UIGoodGame;
class UIGuide;
class UIGoldVip;
class UIGotoGem;
class UILoading;
class UILogin;
class UIMatch;
class UINewPlayerBtn;
class UINewPlayerPanel;
class UIShop;
class UITrainBtn;
class UIStockSpeed;
class UITipBox;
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

    // The popups on the screen, each by the component that runs it.
    Ref<UIAirPlane> uiAirPlane;
    Ref<UIGuide> uiGuide;
    Ref<UIMatch> uiMatch;
    Ref<UIAds> uiAds;
    Ref<UIUnlockMatch> uiUnlockMatch;
    Ref<UIUpgrade> uiUpgrade;
    Ref<UIGoodGame> uiGoodGame;
    Ref<UIDouble> uiDouble;
    Ref<UIFastBuild> uiFastBuild;
    Ref<UILoading> uiLoading;
    Ref<UIStockSpeed> uiStockSpeed;
    Ref<UIFarmUp> uiFarmUp;
    Ref<UILogin> uiLogin;
    Ref<UIShop> uiShop;
    Ref<UIBox> uiBox;
    Ref<UIBuildingInfo> uiBuildingInfo;
    Ref<UIGotoGem> uiGotoGem;
    Ref<UIWatchManager> uiWatchManager;
    Ref<UIGoldVip> uiGoldVip;
    Ref<UIBag> uiBag;
    Ref<CardAchievementLogic> uiCardAchievement;
    Ref<UITipBox> uiTipBox;
    Ref<TaskRewardLogic> taskRewardLogic;
    Ref<UINewPlayerPanel> newPlayerPanel;
    /// The multiplier panel of double income; it does not count as an open window.
    Ref<Node> doubleNode;
    /// The seasonal pack's page, its entry on the screen and the template of the figure that comes with the pack.
    Ref<ChristmasLogic> christmasLogic;
    Ref<Node> ChristmasBtn;
    std::string santaClaus;
    /// The recommended offer's page.
    Ref<RecommendLogic> recommendLogic;
    /// The new player's pack: its button with the countdown, and the free train that owning it brings.
    Ref<UINewPlayerBtn> newPlayerBtn;
    Ref<UITrainBtn> awardTrainBtn;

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
    /// The glow round the daily-login button while today's reward waits.
    Ref<Node> loginEffect;
    /// The growth pack's button; its red point is `redGrow`.
    Ref<Node> btnGrowBag;
    /// The lucky wheel; its child 0 is the wheel that turns.
    Ref<MyButton> turntableBtn;
    /// The cross-promotion button.
    Ref<MyButton> m_Brindleway;
    Ref<Node> objAirPlane;
    /// The time to the airport's next time reward, on its button.
    Ref<MyText> textAirPlane;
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
    /// The lucky wheel's red point, and the spins left today on it: the label's parent is the badge.
    Ref<Node> turntableRedDot;
    Ref<MyText> turntableLeftTime;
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
    static inline float matchCount = 0;
    static inline float duringCount = 0;
    static inline float matchingCount = 0;
    /// The share by which the running advertising campaign shortens the time between two vehicles.
    static inline float addAdEffect = 0;
    /// Seconds left of the free manager's offer; 0 while none runs. It carries a running offer into the next world.
    static inline float managerFlow = 0;
    /// Ends the free manager's offer: its button goes.
    void ManagerOver();

    // The timed offers: the buttons of the visitor, the fast gate, the fast sale, the train and the fast crops, how
    // much of each button's time is left, and the countdowns of the running boosts.
    Ref<Node> btnVip, btnChannel, btnTrade, btnTrain, btnStock;
    Ref<Image> vipChannelProgress, vipTradeBtnProgress, vipTrainProgress, vipStockProgress;
    Ref<Node> timeChannelNode, timeTradeNode, timeStockNode;
    Ref<MyText> timeChannel, timeTrade, timeStock, timeVip;
    /// Seconds before a shown button hides.
    float countVip = 0, countChanne = 0, countTrade = 0, countTrain = 0, countStock = 0;
    /// Towards the next test of an offer; negative for a pause first.
    float countChannelShowTime = 0, countTradeShowTime = 0, countTrainShowTime = 0, countVipShowTime = 0,
          countStockShowTime = 0;
    /// The running boosts' countdowns.
    float effectChannel = 0, effectTrade = 0, effectStock = 0;
    /// Which of the two train tests, and of the two visitor tests, comes next.
    bool isTrainTime = false;
    bool isVipTime = false;
    /// Crops grow faster: the fast-crops boost, and the fast sale's doubled pace.
    bool isStockSpeed = false;
    /// Visits in a row whose reward was not taken, up to 3.
    static inline int vipRewardNumber = 0;

    /// At the start of the screen: no boost's pace outlives the countdown of the screen that started it.
    void InitRewardBtn();
    /// Back from an absence: the gate's and the sale's countdowns lose what the boosts' clock ran meanwhile.
    void ResumeRewardBtn();
    /// The offers' tests and the boosts' countdowns, each frame.
    void UpdateRewardBtn();
    void ChannelCancle();
    void TradeCancle();
    void TrainCancle();
    void ChannelWatchSuccess();
    void TradeWatchSuccess();
    void TrainWatchSuccess();
    /// The crops and workers of every farm take the faster pace, or the normal one.
    void UpdateFarmerSpeed(bool add);
    /// The visitor has reached the gate: its button shows for a while.
    void VipArrive();
    /// The visitor has left: the next visit may be tested.
    void VipGoToShip();
    void VipCancle();
    void VipWatchSuccess();
    void SetVipMul();
    void ResetVipMul();
    float GetVipMul() const;
    void BtnStock();
    void StockCancle();
    void StockWatchSuccess();

    // The free manager's offer: its button, with the offer's time left.
    Ref<Node> timeManagerNode;
    Ref<MyText> timeManager;
    /// Eligible play since the last offer, towards `curTimeMax`.
    float managerTime = 0;
    /// The drawn wait before the next offer; 0 while none is drawn.
    float curTimeMax = 0;
    /// The fields and methods of the timed offers, for `Describe`.
    static void DescribeBoosts(Schema& schema);
    /// Opens the free manager's popup.
    void BtnTimeManagerNode();
    /// The tutorial's free manager: its button shows without a clock until it is claimed.
    void ShowTimerManagerImmidiately();

    // Popups.
    /// Slides a popup in and fades it up. A popup that is closing stops closing and opens again.
    void OpenUI(Ref<Node> ui, std::function<void()> finishAction = {});
    /// Slides a popup out and fades it; it swallows touches at once and is switched off at the end.
    void CloseUI(Ref<Node> ui);
    /// Shows a popup at rest, without its slide: one that is closing, or was slid out, stops there and stays.
    void ShowUIAtOnce(Ref<Node> ui);
    /// Whether the popup is on the screen and not on its way out.
    bool IsShown(const Ref<Node>& ui) const;
    /// The same four for a popup given by its component; a missing popup is left alone.
    template <std::derived_from<Component> T>
    void OpenUI(const Ref<T>& ui, std::function<void()> finishAction = {}) {
        OpenUI(PopupNode(ui), std::move(finishAction));
    }
    template <std::derived_from<Component> T>
    void CloseUI(const Ref<T>& ui) {
        CloseUI(PopupNode(ui));
    }
    template <std::derived_from<Component> T>
    void ShowUIAtOnce(const Ref<T>& ui) {
        ShowUIAtOnce(PopupNode(ui));
    }
    template <std::derived_from<Component> T>
    bool IsShown(const Ref<T>& ui) const {
        return IsShown(PopupNode(ui));
    }
    /// The node of a popup given by its component, or null.
    template <std::derived_from<Component> T>
    static Ref<Node> PopupNode(const Ref<T>& ui) {
        return ui ? ui->node : nullptr;
    }
    /// Whether any popup that counts as a window is active.
    bool isOpen() const;
    void BtnOpenUILoading();
    void BtnCloseUILoading();
    /// While the race is open, its level picture follows the balances.
    void UpdateUIState();

    // The side buttons.
    /// Keeps each side button's place of rest.
    void BtnPosInit();
    /// Slides the side buttons out by their offsets and fades them; out of the way, they take no touch.
    void BtnHidden();
    /// Slides the side buttons back to rest and fades them up.
    void BtnShow();
    /// The daily-login and subscription buttons, together.
    void GuideBtnState(bool active);
    void UpdateRedPoint();
    void UpdateSave();

    // The buttons that open other features.
    /// Opens the farm office on the tab that the tutorial or the state of the game asks for.
    void BtnBuildInfo();
    void BtnCloseBuildInfo();
    /// Opens the rating popup.
    void BtnGoodGames();
    /// Opens the airport's orders.
    void BtnAirPlane();
    /// Opens the cards.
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
    /// Seconds of double income left on this screen; 0 while it is off.
    float addTimeCur = 0;
    /// The double button's idle wiggle, on while double income is off.
    Ref<Animation_Double> doubleTween;
    /// The time left, shown only while double income runs.
    Ref<MyText> doubleTime;
    /// The button's coin, which rises while double income runs.
    Ref<Node> doubleCoin;
    /// The glow that breathes while double income runs.
    Ref<Node> doubleHuxi;
    Ref<Node> btnDouble;
    /// The multiplier panel's lines: the login double, the watched double and the gift bag's double; and the total.
    List<Ref<MyText>> multext;
    Ref<MyText> doubleMul;
    /// The panel is being flashed and closes by itself.
    bool isShowingDouble = false;
    // The banner that announces a boost.
    Ref<Node> doubleEffectNode;
    Ref<AlphaGroup> doubleEffectBg;
    Ref<MyText> doubleEffectText;
    bool isDoubleTweening = false;
    /// A period of double income has ended, so its hint may show.
    bool canGuideOver = false;
    int guideWatchDouble = 0;
    int guideWatchDoubleOver = 0;

    /// Seconds that one watched ad adds to double income, with its card.
    static float addTime();
    /// The most double income can hold, with its card.
    static float addTimeMax();
    /// Starts or lengthens double income by `add` seconds, or by one watch's worth below a second, up to the cap.
    void AddDounleTime(int add);
    /// Rebuilds double income from its stored time left and stamp, so that time spent away counts.
    void InitDoubleTime();
    /// Double income's countdown; at 0 the income falls back and the multiplier panel shows it.
    void UpdateDoubleTime();
    /// Stores double income's whole seconds left, and when.
    void SaveDoubleTime();
    /// Rebuilds the campaign from its stored time left and stamp, so that time spent away counts.
    void InitAdTime();
    /// The campaign's countdown; at 0 the arrival rate returns to normal and a new campaign may be bought.
    void UpdateAdTime();
    /// Stores the campaign's whole seconds left, and when.
    void SaveAdTime();
    /// Opens the double-income page.
    void BtnDouble();
    /// The top bar's multiplier button: shows or hides the panel that explains the income's multipliers.
    void BtnDoubleUI();
    /// A tap on the world closes the multiplier panel, unless it is opening or being flashed.
    void BtnScreen();
    /// Points once at the double button, outside the tutorial.
    void ShowGuideDouble();
    /// Points once at the double button after the first period of double income has ended.
    void ShowGuideDoubleOver();
    /// The player has watched on the double-income page: the hint at its button is not needed again.
    void SetGuideWatchDouble();

    /// Refreshes the multiplier panel and, with `show`, flashes it for two seconds.
    void UpdateDoubleUI(bool show);
    /// The boost banner, with a text id and its two arguments; ignored while one is on the screen.
    void ShowDoubleEffect(std::string_view id, std::string_view msg0, std::string_view msg1);

    // Hints and warnings.
    // Flags of the hints given, 1 once given; double income's two are above.
    int guideUpgrade = 0;
    int guideReborn = 0;
    int guideDoor = 0;
    /// Towards the next check of the warning clock.
    float warningTimeCount = 0;
    /// The check run last: 0 the newest farm, 1 the parking lot, 2 the gate.
    int under = 0;
    /// 0 idle, 1 a warning button shows, 2 it was pressed and its pointer shows.
    int warningState = 0;
    /// A warning shows or is pointed at; the gate's pointer shows.
    bool isWarning = false;
    bool isDoor = false;
    Ref<Node> btnWarningPark, btnWarningDoor, btnWarningUpgrade;
    /// The world map's button, which the rebirth hint points at.
    Ref<Node> btnNewLand;
    // The pointers of the parking lot and of the newest farm outlive a world reload, as do the counts of their timed
    // variants.
    static inline bool isPark = false;
    static inline bool isUpgradeFarm = false;
    static inline float timeContinuePark = 0, timeContinueParkCount = 0;
    static inline float timeUpgradeFarm = 0, timeUpgradeFarmCount = 0;
    static constexpr float kWarningSeconds = 10;
    static constexpr float kParkWarningCount = 50;
    static constexpr float kUpgradeWarningCount = 20;

    /// The fields and methods of the hints and warnings, for `Describe`.
    static void DescribeHints(Schema& schema);
    void GuideDataInit();
    /// The hint clock: once a second, outside the tutorial and any window, the first hint due is started.
    void UpdateGuide();
    /// The warning clock: every interval one check runs, and a warning shows for ten seconds.
    void UpdateIsWarning();
    void CheckUpgradeFarm();
    void CheckPark();
    void CheckDoor();
    void ShowGuideDoor();
    void BtnWarningPark();
    void BtnWarningDoor();
    void BtnWarningUpgrade();
    void CloseGuideDoor();
    void CloseGuidePark();
    void CloseGuideUpgrade();
    void CloseGuideParkOnOpen();
    void CloseGuideUpgradeOnOpen();
    void SetGuideUpgrade();
    /// The gate's page has opened, or a channel was bought or raised.
    void CloseGuideDoorOnOpen();
    /// A gate channel has been bought.
    void SetGuideDoor();
    /// Timed variants of the parking and farm warnings, which nothing runs.
    void UpdateGuidePark();
    void UpdateUpgradeFarm();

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
    /// Shows or hides the gold box's life; it springs up when shown.
    void BoxGoldTipActive(bool active);
    /// Shows or hides the wait for the next box, once boxes may come at all.
    void BoxComingActive(bool active);
    /// The growth pack's button: while a row is left to claim, once the first farm is far enough or in a later world.
    void UpdateBtnBag();
    /// The growth pack's red point: the pack is owned and the farm of its first unclaimed row is open.
    void UpdateBagRed();
    /// Once every row is claimed, hides the growth pack's button a while later.
    void BtnBagHidden();
    /// The daily-login button wiggles and glows while today's reward waits, and goes for good after the last day.
    void InitLoginEvery();
    void BtnLoginEvery();
    /// Today's reward is taken: the wiggle and the glow stop.
    void LoginEveryUpdate();
    void UpdateFarmerSmile() {}
    void UpdateFreeAirport();
    void UpdateBtnAirPlane();
    /// Once every order of the day is collected, hides the airport button a while later.
    void HiddenBtnAirPlane();
    /// At each world start: the box shop's timers, and the badges of the boxes still to wait for.
    void InitShopTime();
    /// The box shop sale's countdown, which runs on playing time only.
    void UpdateShopSale();

    // Offers.
    /// At each start: the seasonal pack shows on the first login day, while its time runs, and again every few days.
    void onTriggerChristmas();
    /// At each start and when ads are removed: the recommended offer of the player's variant, by login days.
    void onTriggerRecommend();
    /// After an offer has ended or been bought: the no-ads button comes back, or its slot goes when nothing is left.
    void onRecommendActivityEnd();
    void onBuyRecommendSucceeded() {}
    /// The seasonal figure walks the world, once the pack is owned.
    void showSantaClaus();
    /// A tap on the seasonal figure.
    void ShowSantaInfo();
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
    void UpdateSubscribePos() {}
    void BtnNoAds();
    void BtnGoldVip();
    void BtnChristmas();
    void OnRecommendEvent();
    void OpenNewPlayerPanel();
    /// The first showing of the new player's pack: its button and countdown, and the tutorial's pointer to it.
    void GuideShowNewPlayerActivity();
    /// The new player's pack is paid: gems and coins fly, the camera goes to the gate and its manager walks out.
    void AwardNewPlayer();

    // The race, tasks and timed boosts.
    /// At the start: the race's buttons from the stored counts, once the first farm is far enough or in a later
    /// world.
    void InitMatch();
    /// The race's clocks, each frame: the wait for the offer, the offer's time, and the race under way.
    void UpdateMatcing();
    /// The race is over: its counts start again and the next offer is waited for.
    void ResetMatch();
    /// The next offer comes at once.
    void ResetMatchTime();
    /// At the start: the task list's tip shows when a listed task and the main task are both ready to claim.
    void ShowTaskComplete();
    /// Redraws the main task's tip: it slides in once the task is far enough along, and out when it is not.
    void UpdateTaskTipProgress();
    /// The tip's button: the reward once the main task is met, else the jump to its target.
    void BtnTaskTip();
    Ref<Node> GetTaskBtn() const { return taskBtnBgTrans; }
    /// The fields and methods of the main task's tip, for `Describe`.
    static void DescribeTasks(Schema& schema);
    // The main task's tip: its rectangle and resting place, text, bar, the marks of a reward ready or not, and its
    // button, which the tutorial points at.
    Ref<Node> taskTipObj, taskAnchor;
    Ref<MyText> taskTipDes;
    Ref<Image> taskTipProgress;
    Ref<Node> taskAwardImg, taskNoAwardImg;
    Ref<Node> taskBtnBgTrans;
    /// The older task page, which nothing shows.
    Ref<Node> taskPanelLogic;
    Sequence taskTipSlide;
    bool taskTipShown = false;
    /// Starts a free manager's offer after a drawn wait of eligible play, a few a day, and ends it when its time is up.
    void UpdateTimeManager();
    /// Once the first farm has reached its level, manager training is open for good.
    void InitTrain();
    void BtnVip();
    void BtnChannel();
    void BtnTrade();
    void BtnTrain();
    /// A new world: the race starts again from its first level.
    void ChangeLand();

    // The farm race: its offer, the race under way and the race run, each a button that slides in at the left edge.
    Ref<Animation_MoveX> btnMatch, btnMatching, btnMatchOver;
    /// The offer's time left, and the race's.
    Ref<MyText> matchTick, matching;
    /// Waiting for the next offer, and an offer is up. A race under way is class-wide, as it outlives a world reload.
    bool isTiming = false;
    bool isDuring = false;
    static inline bool isMatching = false;
    static void DescribeMatch(Schema& schema);
    /// The race's three buttons open its page: on the offer or the race under way, or on its result.
    void BtnMatch();
    void BtnMatching();
    void BtnMatchOver();
    /// The entry fee is paid: the race runs.
    void StartMatch();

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
    /// The double button as double income runs, or not.
    void ShowDoubleLook(bool on);
    // The parts of `UpdateRewardBtn`: the running boosts' countdowns, and each offer's test and time-out.
    void UpdateBoostClocks(float dt);
    void UpdateTradeOffer(float dt);
    void UpdateTrainOffer(float dt);
    void UpdateVisitorOffer(float dt);
    void UpdateStockOffer(float dt);
    void EndDouble();
    void FillDoubleUI();
    void HideDoubleEffect();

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

    /// What is left of `stored` seconds of a boost saved with the stamp under `stampKey`: the whole seconds since
    /// then are taken off, and a stamp never written or one ahead of the clock takes nothing off, so that no boost
    /// grows while it is stored. A stamp that cannot be read, or that lies more than a day ahead, leaves nothing.
    static double StoredTimeLeft(int stored, std::string_view stampKey);
    /// Stores a boost's whole seconds left under `key`, and now under `stampKey`, for `StoredTimeLeft`.
    static void StoreTimeLeft(float left, std::string_view key, std::string_view stampKey);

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
