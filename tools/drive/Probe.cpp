#include "drive/Probe.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/text/Text.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HollowMask.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/behaviours/Animation_MoveX.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemBuild.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UITrainBtn.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/vip/VipCtrl.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/MainTask.h"
#include "state/items/PlayerMgr.h"
#include "traffic/vehicles/CarCtrl.h"

namespace fm {
namespace {

/// Sales since the driver booted the game, in all and by farm.
int salesThisRun = 0;
std::map<int, int> salesByFarm;
int adsRewarded = 0;
int adsUnrewarded = 0;

/// Null until the game has booted, and again once it has gone.
Ptr<GameManager> Booted() {
    const Ref<GameManager> manager = GameManager::Current();
    return manager ? &*manager : nullptr;
}

/// What the busiest main screen shows: the seconds left of the double income, of the offers' buttons (the fast
/// crops' shorter) and of the free manager's offer, and the spins left on the wheel.
constexpr int kBusyDoubleSeconds = 3600;
constexpr float kBusyOfferSeconds = 40;
constexpr float kBusyStockSeconds = 20;
constexpr float kBusyManagerSeconds = 120;
constexpr const char* kBusySpins = "3";

void RequireWorld() {
    if (!Probe::IsWorldReady()) throw CommandError("no world has started yet");
}

}  // namespace

void Probe::Attach() {
    // The hub outlives every driver of a process, so it is listened to once.
    static const Subscription counting =
        GameEvent::onTradeComplete.Add(Owner::WholeRun(), [](int /*customerGUID*/, int farmId) {
            ++salesThisRun;
            ++salesByFarm[farmId];
        });
    salesThisRun = 0;
    salesByFarm.clear();
    adsRewarded = 0;
    adsUnrewarded = 0;
}

bool Probe::IsWorldReady() {
    const auto manager = Booted();
    return manager && manager->IsWorldRunning() && !manager->isLoadingScene() && !manager->isFirstLoad;
}

GameReport Probe::ReadState() {
    GameReport state;
    const auto manager = Booted();
    state.loading = !manager || manager->isLoadingScene();
    state.world = IGame::Current() ? IGame::worldIdCur : 0;
    if (IsWorldReady()) {
        state.coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
        state.gems = PlayerMgr::Instance().GetItemNum(Item::Gem);
        state.incomePerMin = Data::saleMin;
        const int next = Data::openList.Count();
        const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
        if (FarmGridMgr::Instance().CheckIsCurWorldFarm(next) && !(sites && sites->isBuilding(next))) {
            state.nextFarmPrice = std::max(Data::GetFarmPrice(next), 0.0);
        }
        if (GameDataManager::Instance().GetAllRebirthConfigs().Find(IGame::worldIdCur + 1)) {
            state.nextWorldPrice = Data::NextWorldPrice();
        }
        // Asked before the tables are loaded, the registry would start without its kinds.
        state.customers = CustomerMgr::Instance()._customerDicByGUID.Count();
    }

    const auto& farms = FarmGridMgr::Instance();
    for (const auto& farm : farms._farmInfos) {
        if (!farm->isBuy || !farms.CheckIsCurWorldFarm(farm->farmId)) continue;
        const auto sold = salesByFarm.find(farm->farmId);
        state.farms.push_back(
            {.id = farm->farmId, .priceLv = farm->priceLv, .sales = sold == salesByFarm.end() ? 0 : sold->second});
    }
    state.sales = salesThisRun;
    state.adsRewarded = adsRewarded;
    state.adsUnrewarded = adsUnrewarded;

    state.task = TaskMgr::Instance().currentTask;
    if (state.task >= 0 && state.task < MainTask::kRows && MainTask::type[state.task] == MainTask::kWorld) {
        state.taskWorld = MainTask::need[state.task];
    }
    state.tasksDone = TaskMgr::Instance().CompeleAll();
    if (!state.tasksDone && IsWorldReady()) state.taskAsks = TaskMgr::Instance().ShowDes();

    state.inGuide = UIGuide::isGuide;
    state.guideStep = UIGuide::guideId;
    state.guideComplete = UIGuide::guideComplete;
    return state;
}

void Probe::Grant(Balance balance, double amount) {
    RequireWorld();
    const Item item = balance == Balance::Coins ? Item::Coin : Item::Gem;
    // Spending goes down to nothing and no further: a balance below 0 is refused when it is read back.
    const double held = PlayerMgr::Instance().GetItemNum(item);
    PlayerMgr::Instance().AddItem(item, std::max(amount, -held), ItemGetType::Award);
}

void Probe::Fly(Balance balance, double amount, std::optional<Vec2> from) {
    RequireWorld();
    const Vec3 start = from ? Canvas::ScreenToUi({from->x, Screen::Height() - from->y}) : Vec3{};
    EffectCtrl& flights = EffectCtrl::Instance();
    if (balance == Balance::Coins) {
        flights.ShowFlyCoinAnim(start, amount, ItemGetType::Award);
    } else {
        flights.ShowFlyGemAnim(start, amount, ItemGetType::Award);
    }
}

void Probe::RequestAd(const std::string& tag) {
    RequireWorld();
    ZqAdsInterface::ShowRewardAd(
        tag, {Owner::WholeRun(), [](bool rewarded) { ++(rewarded ? adsRewarded : adsUnrewarded); }});
}

void Probe::RequestPurchase(const std::string& productId) {
    RequireWorld();
    IAP_Ctrl::PurchaseButtonClick(productId);
}

void Probe::StartVipVisit() {
    RequireWorld();
    // As the main screen starts one, so that its own clock waits for this visit to end before it starts the next.
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) {
        main->vipCanShow = false;
        main->isVipTime = false;
        main->countVipShowTime = 0;
    }
    VipCtrl::Instance().OnCreateShip(false);
}

void Probe::ShowFarmPage(int farmId) {
    RequireWorld();
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    if (farmId < 0 || !last || farmId > last->farmId) throw CommandError(fmt::format("farm {} is not open", farmId));
    FarmUIEvent::onShowFarmUIPanel.Raise(farmId);
}

void Probe::StartSeasonalOffer() {
    RequireWorld();
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (!main || !main->christmasLogic) throw CommandError("the main screen has no seasonal pack");
    ChristmasLogic& offer = *main->christmasLogic;
    if (!offer.enter) offer.enter = main->ChristmasBtn;
    // The rest of the main screen's start of a round, past the settings' switch and the count of login days.
    if (IGame::activeChristmas) {
        main->showSantaClaus();
        offer.SetEnterActive(false);
        return;
    }
    offer.INIT();
    IGame::christmasActivitying = offer.isActivity();
    if (main->mainMenuUIPanel && main->mainMenuUIPanel->giftBagBtn) {
        main->mainMenuUIPanel->giftBagBtn->node->SetActive(false);
    }
    if (main->ChristmasBtn) main->ChristmasBtn->SetActive(true);
}

void Probe::ShowEveryOffer() {
    RequireWorld();
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    const Ref<Node> buttons = Node::FindEvenInactive("MainMenuPanel/buttons");
    if (!main || !buttons) throw CommandError("the main screen is not there");
    // What counts down is started as its feature starts it, so that its time shows; the rest is only switched on.
    // The recommended offer takes the no-ads button's place, and the seasonal pack the gift bag's, as they do.
    for (const char* name :
         {"btnDouble",        "timeBoxNode",      "vipChannelBtn", "vipTradeBtn",   "vipTrainBtn",
          "btnStock",         "turntableBtn",     "btnGrowBag",    "btnLoginEvery", "offlineAgentBtn",
          "btnGoldVip",       "objAirPlane",      "m_Brindleway",  "noAdsSlot",     "recommendEnterBtn",
          "ChristmasBtn",     "collectBadge",     "loginEffect",   "redReborn",     "taskCompleteImg",
          "redVip",           "redPointAirPlane", "redGrow",       "redUpgrade",    "redBuild",
          "adActivityRedImg", "redShop"}) {
        if (const Ref<Node> node = buttons->Descendant(name)) node->SetActive(true);
    }
    for (const char* name : {"btnNoAds", "giftBagBtn"}) {
        if (const Ref<Node> node = buttons->Descendant(name)) node->SetActive(false);
    }
    if (main->turntableLeftTime) main->turntableLeftTime->SetContent(kBusySpins);
    if (main->turntableRedDot) main->turntableRedDot->SetActive(true);
    if (main->christmasLogic) {
        main->christmasLogic->enter = main->ChristmasBtn;
        main->christmasLogic->INIT();
    }
    if (main->newPlayerBtn) {
        main->newPlayerBtn->ShowBtn();
        main->newPlayerBtn->StartNewPlayerTimer(UINewPlayerBtn::NewPlayerMaxTime);
    }
    if (main->awardTrainBtn) main->awardTrainBtn->ShowTrainBtn(false);
    main->AddDounleTime(kBusyDoubleSeconds);
    main->ShowBoxTimers(true, true);
    main->countChanne = main->countTrade = main->countTrain = kBusyOfferSeconds;
    main->countStock = kBusyStockSeconds;
    UIMainMenuPanel::managerFlow = kBusyManagerSeconds;
    main->VipArrive();
    if (main->btnMatch) main->btnMatch->Come();
    main->ChannelWatchSuccess();
    main->TradeWatchSuccess();
    main->StockWatchSuccess();
}

void Probe::LoadWorld(int world) {
    RequireWorld();
    if (!RebirthMgr::Instance().GetAllRebirthConfigs().Find(world)) {
        throw CommandError(fmt::format("there is no world {}", world));
    }
    // The world record reads the level back from both stores.
    SaveFile::Save(SaveKey::worldLevelKey, world);
    IGame::SetWorldLevelCur(world);
    RebirthMgr::Instance().InitRebirthInfo();
    // The decorations built so far are the old world's; the new one's are read when its main screen starts.
    IGame::unlocks.clear();
    Data::ClearOpen();
    CarCtrl::Instance().ResetTrainState();
    GameManager::Instance().LoadSceneBySceneName(RebirthMgr::Instance().GetRebirthConfigByLv(world)->chassisModel);
}

void Probe::LookAt(Vec2 ground) {
    RequireWorld();
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    if (!camera) throw CommandError("the world has no camera of its own");
    camera->FocusCameraOnTarget(Vec3(ground.x, 0, ground.y), 0, false);
}

GuideReport Probe::ReadGuide() {
    GuideReport report;
    const Ref<UIGuide> guide = IsWorldReady() ? UIGuide::Current() : nullptr;
    if (!guide || !UIGuide::isGuide || !guide->node->IsActiveInHierarchy()) return report;
    report.showing = true;
    report.step = UIGuide::guideId;
    report.canClick = guide->canClick;
    report.hasAction = static_cast<bool>(guide->action);
    report.overlay = guide->node->Descendant("btnFullScreen");
    const auto said = guide->sayNodeCanvasGroup;
    if (guide->sayNode && guide->sayNode->IsActiveInHierarchy() && said && said->alpha > 0.5f && guide->say) {
        report.speech = guide->say->Content();
    }
    // The pointer goes with the hole: a step that waits for the world hides it and leaves the last hole cut.
    const Ref<RectTransform> target = guide->mask ? guide->mask->target : nullptr;
    if (target && target->node->IsActiveInHierarchy() && guide->finger && guide->finger->IsActiveInHierarchy()) {
        report.hole = target->node;
        report.holeInWorld = target->node == guide->btnBlack;
    }
    report.cameraMoving = CameraActionMgr::IsCameraMoving();
    report.covered = !report.hole && !(report.overlay && Pointers::FindTouchPoint(*report.overlay));
    return report;
}

bool Probe::SaysFree(const Ref<Node>& button) {
    constexpr const char* kFreeText = "796";
    const std::string free = ILocal::GetById(kFreeText);
    if (free.empty()) return false;
    return button && button->FindFirst(false, [&free](Node& node) {
        const Ref<Text> text = node.Get<Text>();
        return text && text->IsRunning() && text->Content() == free;
    });
}

List<Ref<Node>> Probe::FinishedSites() {
    List<Ref<Node>> found;
    if (!IsWorldReady()) return found;
    for (const Ref<ItemBuild>& site : Node::FindComponents<ItemBuild>()) {
        if (!site->IsRunning() || !site->over) continue;
        // A tap finds the site through the collider on one of its children.
        for (const auto& child : site->node->ChildList()) {
            if (child->IsActiveInHierarchy() && child->Get<BoxCollider>()) found.emplace_back(child.get());
        }
    }
    return found;
}

}  // namespace fm
