// The main screen's creation, its start, its frame and its end.

#include "screens/main/screen/UIMainMenuPanel.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/AlphaGroup.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/behaviours/Animation_Double.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/behaviours/Animation_Tween_Color.h"
#include "foundation/ui/behaviours/Animation_Tween_Scale.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/box/UIBox.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/managers/UITipBox.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/options/UIGoodGame.h"
#include "screens/main/race/UIMatch.h"
#include "screens/main/screen/UILoading.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskRewardLogic.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/CardAchievementLogic.h"
#include "shop/cards/UIUpgrade.h"
#include "shop/double/UIDouble.h"
#include "shop/login/UILogin.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/RecommendLogic.h"
#include "shop/offers/UIBag.h"
#include "shop/offers/UIFastBuild.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/offers/UIStockSpeed.h"
#include "shop/offers/UITrainBtn.h"
#include "shop/store/popups/UIAds.h"
#include "shop/store/popups/UIGoldVip.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/Settings.h"
#include "state/config/builtin/GameSetting.h"
#include "state/config/builtin/ValueClass.h"
#include "state/config/records/WorldConfigs.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {
namespace {

// Seconds from the start of the screen to a second UpdateSaleMin; OnStart also calls it directly,
// near the end of its setup.
constexpr float kSaleMinDelay = 1;
/// The report of the reached world to the main task chain.
constexpr int kWorldTaskType = 4;
// The buy handler of the world map reports with the same pair, 4 and 99, so the two places must
// change together.
constexpr int kWorldTaskBuilding = 99;
// The lucky wheel turns five times in three seconds, then rests.
constexpr float kWheelTurn = -1800;
constexpr float kWheelTurnSeconds = 3;
constexpr float kWheelRestSeconds = 2.5f;
// In the capture mode the camera may go anywhere.
constexpr float kCaptureMaxSize = 4;
// Used with both signs: x and z may each run from -1000 to 1000.
constexpr float kCaptureBound = 1000;
/// The office's marker, and how far to its left the camera looks for the new-player award.
constexpr const char* kOfficeNode = "Mesh/Ad";
constexpr float kDoorMgrLeft = 0.4f;
// The key of the saved press count. Under a changed key the count would start again from 0.
constexpr const char* kCrossPromotionCount = "Brindleway";
constexpr const char* kCrossPromotionDay = "Brindleway_Spacing";
// An index into GameSetting::value, not a number of minutes; the entry there holds the minutes.
constexpr int kCrossPromotionMinutes = 25;
// Also an index into GameSetting::value: the entry there is the number of counted presses after
// which the button stays away.
constexpr int kCrossPromotionPresses = 26;

}  // namespace

void UIMainMenuPanel::Describe(Schema& schema) {
    schema.OptionalField("uiAirPlane", &UIMainMenuPanel::uiAirPlane);
    schema.OptionalField("uiGuide", &UIMainMenuPanel::uiGuide);
    schema.OptionalField("uiMatch", &UIMainMenuPanel::uiMatch);
    schema.OptionalField("uiAds", &UIMainMenuPanel::uiAds);
    schema.OptionalField("uiUnlockMatch", &UIMainMenuPanel::uiUnlockMatch);
    schema.OptionalField("uiUpgrade", &UIMainMenuPanel::uiUpgrade);
    schema.OptionalField("uiGoodGame", &UIMainMenuPanel::uiGoodGame);
    schema.OptionalField("uiDouble", &UIMainMenuPanel::uiDouble);
    schema.OptionalField("uiFastBuild", &UIMainMenuPanel::uiFastBuild);
    schema.Field("uiLoading", &UIMainMenuPanel::uiLoading);
    schema.OptionalField("uiStockSpeed", &UIMainMenuPanel::uiStockSpeed);
    schema.OptionalField("uiFarmUp", &UIMainMenuPanel::uiFarmUp);
    schema.OptionalField("uiLogin", &UIMainMenuPanel::uiLogin);
    schema.OptionalField("uiShop", &UIMainMenuPanel::uiShop);
    schema.OptionalField("uiBox", &UIMainMenuPanel::uiBox);
    schema.OptionalField("uiBuildingInfo", &UIMainMenuPanel::uiBuildingInfo);
    schema.OptionalField("uiGotoGem", &UIMainMenuPanel::uiGotoGem);
    schema.OptionalField("uiWatchManager", &UIMainMenuPanel::uiWatchManager);
    schema.OptionalField("uiGoldVip", &UIMainMenuPanel::uiGoldVip);
    schema.OptionalField("uiBag", &UIMainMenuPanel::uiBag);
    schema.OptionalField("uiCardAchievement", &UIMainMenuPanel::uiCardAchievement);
    schema.OptionalField("uiTipBox", &UIMainMenuPanel::uiTipBox);
    schema.OptionalField("taskRewardLogic", &UIMainMenuPanel::taskRewardLogic);
    schema.OptionalField("newPlayerPanel", &UIMainMenuPanel::newPlayerPanel);
    schema.OptionalField("doubleNode", &UIMainMenuPanel::doubleNode);
    schema.OptionalField("christmasLogic", &UIMainMenuPanel::christmasLogic);
    schema.OptionalField("ChristmasBtn", &UIMainMenuPanel::ChristmasBtn);
    schema.OptionalField("santaClaus", &UIMainMenuPanel::santaClaus);
    schema.OptionalField("recommendLogic", &UIMainMenuPanel::recommendLogic);
    schema.OptionalField("newPlayerBtn", &UIMainMenuPanel::newPlayerBtn);
    schema.OptionalField("awardTrainBtn", &UIMainMenuPanel::awardTrainBtn);

    schema.Field("btnList", &UIMainMenuPanel::btnList);
    schema.Field("tweenTime", &UIMainMenuPanel::tweenTime);
    schema.Field("btnGoldVip", &UIMainMenuPanel::btnGoldVip);
    schema.Field("btnNoAds", &UIMainMenuPanel::btnNoAds);
    schema.Field("recommendEnterBtn", &UIMainMenuPanel::recommendEnterBtn);
    schema.Field("btnLoginEvery", &UIMainMenuPanel::btnLoginEvery);
    schema.OptionalField("loginEffect", &UIMainMenuPanel::loginEffect);
    schema.OptionalField("btnGrowBag", &UIMainMenuPanel::btnGrowBag);
    schema.Field("turntableBtn", &UIMainMenuPanel::turntableBtn);
    schema.Field("m_Brindleway", &UIMainMenuPanel::m_Brindleway);
    schema.Field("objAirPlane", &UIMainMenuPanel::objAirPlane);
    schema.OptionalField("textAirPlane", &UIMainMenuPanel::textAirPlane);
    schema.Field("tweenAir", &UIMainMenuPanel::tweenAir);
    schema.Field("tween_rebirth", &UIMainMenuPanel::tween_rebirth);
    schema.Field("tween_buildingInfo", &UIMainMenuPanel::tween_buildingInfo);
    schema.Field("btnAd", &UIMainMenuPanel::btnAd);
    schema.Field("btnShop", &UIMainMenuPanel::btnShop);

    // Optional because OnCreate looks the node up by name when none was given.
    schema.OptionalField("rootBubble", &UIMainMenuPanel::rootBubble);
    schema.Field("rootTop", &UIMainMenuPanel::rootTop);
    schema.Field("rootBuilding", &UIMainMenuPanel::rootBuilding);
    schema.Field("maskGray", &UIMainMenuPanel::maskGray);
    schema.Field("topMask", &UIMainMenuPanel::topMask);
    schema.Field("bottomMask", &UIMainMenuPanel::bottomMask);
    schema.Field("bottom", &UIMainMenuPanel::bottom);

    schema.Field("redReborn", &UIMainMenuPanel::redReborn);
    schema.Field("redBuild", &UIMainMenuPanel::redBuild);
    schema.Field("redTask", &UIMainMenuPanel::redTask);
    schema.Field("redShop", &UIMainMenuPanel::redShop);
    schema.Field("redPointAirPlane", &UIMainMenuPanel::redPointAirPlane);
    schema.OptionalField("redUpgrade", &UIMainMenuPanel::redUpgrade);
    schema.OptionalField("redVip", &UIMainMenuPanel::redVip);
    schema.OptionalField("redGrow", &UIMainMenuPanel::redGrow);
    schema.OptionalField("timeBoxNode", &UIMainMenuPanel::timeBoxNode);
    schema.OptionalField("timeBox", &UIMainMenuPanel::timeBox);
    schema.OptionalField("timeBoxComingNode", &UIMainMenuPanel::timeBoxComingNode);
    schema.OptionalField("timeBoxComing", &UIMainMenuPanel::timeBoxComing);
    schema.OptionalField("turntableRedDot", &UIMainMenuPanel::turntableRedDot);
    schema.OptionalField("turntableLeftTime", &UIMainMenuPanel::turntableLeftTime);
    schema.OptionalField("flyPos", &UIMainMenuPanel::flyPos);

    schema.OptionalField("btnDouble", &UIMainMenuPanel::btnDouble);
    schema.OptionalField("doubleTween", &UIMainMenuPanel::doubleTween);
    schema.OptionalField("doubleTime", &UIMainMenuPanel::doubleTime);
    schema.OptionalField("doubleCoin", &UIMainMenuPanel::doubleCoin);
    schema.OptionalField("doubleHuxi", &UIMainMenuPanel::doubleHuxi);
    schema.OptionalField("multext", &UIMainMenuPanel::multext);
    schema.OptionalField("doubleMul", &UIMainMenuPanel::doubleMul);
    schema.OptionalField("doubleEffectNode", &UIMainMenuPanel::doubleEffectNode);
    schema.OptionalField("doubleEffectBg", &UIMainMenuPanel::doubleEffectBg);
    schema.OptionalField("doubleEffectText", &UIMainMenuPanel::doubleEffectText);
    // The remaining groups of members are described by helpers of their own, so a new boost,
    // match, task or hint member belongs there.
    DescribeBoosts(schema);
    DescribeMatch(schema);
    DescribeTasks(schema);
    DescribeHints(schema);

    // The cross-promotion handler is not among these, because StartCrossPromotion attaches it in
    // code, and only on a day when the button shows.
    schema.Method("BtnBuildInfo", &UIMainMenuPanel::BtnBuildInfo);
    schema.Method("BtnCloseBuildInfo", &UIMainMenuPanel::BtnCloseBuildInfo);
    schema.Method("BtnGoodGames", &UIMainMenuPanel::BtnGoodGames);
    schema.Method("BtnAirPlane", &UIMainMenuPanel::BtnAirPlane);
    schema.Method("BtnUpgrade", &UIMainMenuPanel::BtnUpgrade);
    schema.Method("BtnShop", &UIMainMenuPanel::BtnShop);
    schema.Method("BtnBox", &UIMainMenuPanel::BtnBox);
    schema.Method("OpenTurnplate", &UIMainMenuPanel::OpenTurnplate);
    schema.Method("BtnGrowBag", &UIMainMenuPanel::BtnGrowBag);
    schema.Method("BtnDouble", &UIMainMenuPanel::BtnDouble);
    schema.Method("BtnDoubleUI", &UIMainMenuPanel::BtnDoubleUI);
    schema.Method("BtnScreen", &UIMainMenuPanel::BtnScreen);
    schema.Method("BtnWarningPark", &UIMainMenuPanel::BtnWarningPark);
    schema.Method("BtnWarningDoor", &UIMainMenuPanel::BtnWarningDoor);
    schema.Method("BtnWarningUpgrade", &UIMainMenuPanel::BtnWarningUpgrade);
    schema.Method("BtnLoginEvery", &UIMainMenuPanel::BtnLoginEvery);
    schema.Method("BtnNoAds", &UIMainMenuPanel::BtnNoAds);
    schema.Method("BtnGoldVip", &UIMainMenuPanel::BtnGoldVip);
    schema.Method("BtnChristmas", &UIMainMenuPanel::BtnChristmas);
    schema.Method("OnRecommendEvent", &UIMainMenuPanel::OnRecommendEvent);
    schema.Method("OpenNewPlayerPanel", &UIMainMenuPanel::OpenNewPlayerPanel);
    schema.Method("ShowSantaInfo", &UIMainMenuPanel::ShowSantaInfo);
    schema.Method("BtnOpenUnit", &UIMainMenuPanel::BtnOpenUnit);
    schema.Method("BtnLoadingView", &UIMainMenuPanel::BtnLoadingView);
    schema.Method("BtnOpenUILoading", &UIMainMenuPanel::BtnOpenUILoading);
    schema.Method("BtnCloseUILoading", &UIMainMenuPanel::BtnCloseUILoading);
}

void UIMainMenuPanel::OnCreate() {
    SceneSingleton::OnCreate();
    // The bubbles stay with the world, behind every page, so the world brings their root.
    if (!rootBubble) rootBubble = Node::Find("rootBubble");
}

// Sets the screen up once, in a fixed order. The managers it asks for may be absent, and then only
// their own steps are skipped. Steps that read what others have settled stand late: the empty slot
// check looks at the visibility of two buttons as it is at that moment, so anything that shows or
// hides them belongs above it.
void UIMainMenuPanel::OnStart() {
    mainMenuUIPanel = VoUIPage::GetPage<MainMenuUIPanel>();
    // One second on, the rate is worked out again, on top of the direct call further down.
    Timer::After(this, kSaleMinDelay, [] { Data::UpdateSaleMin(); });
    // The first entry of lefttips sets the interval; the table must not be empty.
    hintInterval = static_cast<float>(ValueClass::lefttips[0]);
    onTriggerChristmas();
    onTriggerRecommend();
    if (mainMenuUIPanel) mainMenuUIPanel->ActivegiftBag();
    InitMatch();
    InitLoginEvery();
    GuideDataInit();
    UIGuide::Init();
    UpdateBtnAirPlane();
    UpdateNoAdsActive();
    Data::UpdateFarmInfo();
    const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
    if (sites) sites->Load();
    const Ref<ObjMgr> hub = ObjMgr::Current();
    if (hub) hub->UpdateUnlockObj();
    BtnPosInit();
    // These two also run whenever the game returns from a pause, so they must bear being called
    // more than once.
    InitDoubleTime();
    InitAdTime();
    if (hub) hub->UpdateUnlockObjArrow();
    // A purchase reports its new world by itself; this call covers starting the game in a world
    // that was reached earlier.
    TaskMgr::Instance().Get(kWorldTaskType, kWorldTaskBuilding, IGame::worldIdCur);
    ShowTaskComplete();
    NavPathMgr::Instance().InitGateWayPoint();
    // The same hub fetched above is used again, so a hub that was absent then is not looked for a
    // second time.
    if (hub) {
        hub->InitBox();
        hub->InitManagerFarm();
    }
    InitCommon();
    UIGuide::GuideZhuansheng();
    if (const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current()) airport->InitBase();
    Data::UpdateUpgradeAdd();
    Data::UpdateCommonEnough();
    Data::UpdateSaleMin();
    InitShopTime();
    if (const Ref<BubbleMgr> bubbles = BubbleMgr::Current()) bubbles->Clear();
    UpdateBtnBag();
    UpdateBagRed();
    UpdateTaskTipProgress();
    IGame::UpdateSubscribeShow();
    InitGoldVip();
    LimitCamera();
    StartTurntable();
    // Has to follow the steps that decide whether the no-ads and recommendation buttons show.
    HideEmptyNoAdsSlot();
    FindDoorMgrPos();
    InitRewardBtn();
    InitTrain();
    StartCrossPromotion();
}

// In the capture mode the bounds open up and the current size is left alone. Otherwise the world's
// lensheight sets both the size and its limit, so the world opens zoomed out as far as it allows.
// Without a camera or a world record nothing changes.
void UIMainMenuPanel::LimitCamera() {
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    if (!camera) return;
    const Ref<ObjMgr> hub = ObjMgr::Current();
    if (hub && hub->isTempCanvas) {
        camera->maxSize = kCaptureMaxSize;
        camera->xMin = camera->zMin = -kCaptureBound;
        camera->xMax = camera->zMax = kCaptureBound;
        return;
    }
    // One value goes to both: a lensheight of 3 gives a size of 3 and a maximum of 3.
    if (const auto world = Data::CurWorldConfig()) camera->maxSize = camera->size = world->lensheight;
}

// Decides whether the wheel's button shows, then wires it and starts its animation even when it is
// hidden, so that showing the node later is all it takes.
void UIMainMenuPanel::StartTurntable() {
    if (!turntableBtn) return;
    const Ref<FarmInfo> firstFarm = Data::GetFarmInfo(0);
    // Moving to a new world resets the farms, so the price level alone would hide the wheel again
    // there. The world test keeps it: in world 2 it shows even with the first farm at level 0.
    const bool shown = (firstFarm && firstFarm->priceLv >= kWheelPriceLevel) || IGame::worldIdCur > 1;
    turntableBtn->node->SetActive(shown);
    turntableBtn->AddBtnClickEvent({this, &UIMainMenuPanel::OpenTurnplate});
    if (const Ref<Node> wheel = turntableBtn->node->Child(0)) {
        // The sequence repeats forever, so an earlier one is ended before its handle is
        // overwritten; otherwise two would turn the same wheel.
        turntableSpin.Kill();
        turntableSpin = Sequence::Create(this)
                            .Append(Tween::Spin(wheel, {0, 0, kWheelTurn}, kWheelTurnSeconds))
                            .AppendInterval(kWheelRestSeconds);
        turntableSpin.SetLoops(Tween::kForever);
    }
    UpdateTurnReddot();
}

// The slot is the parent of btnNoAds and is taken to hold both buttons. It goes only when neither
// is active: one active button keeps it. The method only ever hides, so a button switched on later
// also needs its slot switched on.
void UIMainMenuPanel::HideEmptyNoAdsSlot() {
    if (!btnNoAds || !recommendEnterBtn) return;
    if (btnNoAds->IsActive() || recommendEnterBtn->IsActive()) return;
    if (const Ref<Node> slot = btnNoAds->Parent()) slot->SetActive(false);
}

// Works out the position once, at the start. An office at x = 3 gives x = 2.6, with y and z
// unchanged; if there is no such node, doorMgrPos keeps the value it had.
void UIMainMenuPanel::FindDoorMgrPos() {
    const Ref<Node> office = Node::Find(kOfficeNode);
    if (!office) return;
    doorMgrPos = office->Position() - Vec3{kDoorMgrLeft, 0, 0};
}

// Shows the button when an address is set, the day's spacing allows it and the saved presses are
// below the limit. Once shown, it uses up the day, starts the timer that hides it, and takes its
// click handler. Each failed test leaves it hidden with the day not used up.
void UIMainMenuPanel::StartCrossPromotion() {
    if (!m_Brindleway) return;
    // Read once per start and left unchanged afterwards; the click handler counts from this value.
    crossPromotionPresses = Preferences::GetInt(kCrossPromotionCount, 0);
    // With nowhere to send the player, the button would only open an apology; the day's showing is kept for later.
    if (Settings::AddressOf(Address::CrossPromotion).empty()) {
        m_Brindleway->node->SetActive(false);
        return;
    }
    const bool shown = ITime::LoginSpacing(kCrossPromotionDay, true) &&
                       GameSetting::value[kCrossPromotionPresses] > static_cast<float>(crossPromotionPresses);
    m_Brindleway->node->SetActive(shown);
    if (!shown) return;
    // Marked only after the button is really shown, so a player turned away by the press limit
    // does not use up the day.
    ITime::LoginSpaceComplete(kCrossPromotionDay);
    crossPromotionTimer.Cancel();
    // The setting is in minutes and the timer in seconds: 5 gives 300.
    crossPromotionTimer = Timer::After(this, GameSetting::value[kCrossPromotionMinutes] * 60, [this] {
        // The button is tested again because this runs minutes later, when it may be gone.
        if (m_Brindleway) m_Brindleway->node->SetActive(false);
    });
    m_Brindleway->AddBtnClickEvent({this, &UIMainMenuPanel::OnCrossPromotionClick});
}

// Opens the address first, then saves the press and hides the button once the limit is reached.
void UIMainMenuPanel::OnCrossPromotionClick() {
    Settings::Open(Address::CrossPromotion);
    // A day's showing counts once, however often it is pressed.
    const int presses = crossPromotionPresses + 1;
    // The member is not raised, so repeated presses save the same number: starting from 1, the
    // first and the third press both write 2.
    Preferences::SetInt(kCrossPromotionCount, presses);
    // This matches the strict test at the start. With a limit of 3, the press that makes it 3
    // hides the button, and at the next start 3 > 3 fails, so it stays hidden.
    if (static_cast<float>(presses) >= GameSetting::value[kCrossPromotionPresses]) m_Brindleway->node->SetActive(false);
}

// Runs the frame's work of every part of the screen. While a scene loads the whole list is
// skipped, the save step and the countdowns included, so no step here may be needed during
// loading.
void UIMainMenuPanel::OnUpdate() {
    if (GameManager::Instance().isLoadingScene()) return;
    UpdateBoxUI();
    UpdateBoxComing();
    UpdateFreeAirport();
    UpdateRewardBtn();
    UpdateDoubleTime();
    UpdateAdTime();
    UpdateRedPoint();
    UpdateMatcing();
    UpdateGuide();
    UpdateIsWarning();
    UpdateSave();
    UpdateTimeManager();
    UpdateShopSale();
}

// The box's place is set in the late pass, apart from UpdateBoxComing, so that it follows what
// this frame's updates have done.
void UIMainMenuPanel::OnLateUpdate() {
    UpdateBoxComingPos();
}

// Each Save on leaving has its Init on return, the same two that OnStart runs. A change to what
// one of a pair stores must be matched in the other. The reward button has only a step on return.
void UIMainMenuPanel::OnPause(bool paused) {
    if (paused) {
        SaveDoubleTime();
        SaveAdTime();
    } else {
        InitDoubleTime();
        InitAdTime();
        ResumeRewardBtn();
    }
}

// Saves the same two timers as a pause, for an end that no pause came before.
void UIMainMenuPanel::OnQuit() {
    SaveDoubleTime();
    SaveAdTime();
}

// The screen can also go without the game quitting, so the timers are saved here too. Then the
// animations it started are stopped.
void UIMainMenuPanel::OnDestroy() {
    SaveDoubleTime();
    SaveAdTime();
    // This one repeats forever and would never end by itself.
    turntableSpin.Kill();
    // Closings still under way are stopped before the list is emptied, since clearing it drops the
    // handles needed to stop them.
    for (auto& [id, closing] : closings) closing.Kill();
    closings.clear();
}

}  // namespace fm
