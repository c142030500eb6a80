// The shop controller's requests and grants. Its page handlers are beside it, in ShopCtrlPages.cpp.

#include "shop/store/ShopCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/NodeName.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/util/GOUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/upgrade/FarmUIPanel.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/offline/OfflineAgentEvent.h"
#include "screens/main/offline/OfflineAgentPanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/RecommendLogic.h"
#include "shop/offers/UIBag.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/store/GiftBagEvent.h"
#include "shop/store/IAPEvent.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "shop/store/pages/GiftBagPanel.h"
#include "shop/store/popups/UIGoldVip.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Turns shop button presses into store requests and completed purchases into grants. A request
// handler looks up the goods row, remembers where the press happened and passes the row's product
// id to `IAP_Ctrl`. The answer comes back later through `IAPEvent`, where `BuySuccess` credits the
// row's gems and `GrantByProduct` adds what that one product brings. The two press positions are
// the only state that links a request to its answer, so a success and a failure both reset them to
// zero. Coin rows skip the store and are paid for on the spot.
constexpr const char* kPurchasedText = "1809";
// Compared exactly with a goods row's `productId`, both when refusing a second purchase and when
// granting, so it has to stay equal to the id in the goods table.
constexpr const char* kAgentId = "EmployAgent";
constexpr const char* kLibertyPath = "Prefabs/Liberty/liberty_0";
/// The placeholder that the statue takes the place of, in the worlds that have one.
constexpr const char* kLibertyPlaceholder = "Mesh/zyns";
/// The statue rises out of the ground to its place.
constexpr float kLibertyDepth = -1;
// The statue's local height goes from -1 to 0 in this time, while the camera is asked to focus on
// it after `kLibertyFocusDelay`.
constexpr float kLibertyRiseSeconds = 2;
constexpr float kLibertyFocusDelay = 0.2f;

/// How a completed purchase is reported: the label of its page, and the attribution token, if any.
struct PurchaseReport {
    // Sent as `ui_pos`, so changing a label splits that product's figures in the analytics.
    const char* label;
    // An empty string means that no attribution event is sent. It must not be null, since
    // `ReportPurchase` reads its first character.
    const char* token;
};

// Reads the balance at the moment of the call, so it has to come after the cost is taken or the
// gems are credited for the event to carry the new total.
std::string GemsLeft() {
    return UnitUtils::ConvertToUnit(PlayerMgr::Instance().GetItemNum(Item::Gem), 2);
}

// Sends one analytics event for each granted product, and a second attribution event if there is a
// token. Without a last farm the level is reported as "0".
void ReportPurchase(const PurchaseReport& report) {
    const Ref<FarmInfo> lastFarm = Data::GetLastFarmInfo();
    KelAnalystic::Analystic("purchase_new", {{"ui_pos", report.label},
                                             {"status", "true"},
                                             {"birth_lev", ToText(IGame::worldIdCur)},
                                             {"farm_last_lev", lastFarm ? ToText(lastFarm->priceLv) : "0"}});
    if (*report.token) KelAnalystic::EventAdjust(report.token);
}

bool IsNoAds(std::string_view productId) {
    return productId == IGame::noAdsId_ios || productId == IGame::noAdsId_android;
}

/// Credits the gems of a completed purchase at once, so that they are saved with it: a flight that credited them on
/// landing would lose them to a crash while in the air. The flight from `from` carries nothing and is only seen.
void GrantPurchasedGems(Vec3 from, double gems) {
    // Many grants pass through here whatever the row holds, and a row that brings no gems shows no
    // flight either.
    if (gems <= 0) return;
    PlayerMgr::Instance().AddItem(Item::Gem, gems, ItemGetType::Award);
    EffectCtrl::Instance().ShowFlyGemAnim(from, 0, ItemGetType::Award);
}

// Null while there is no main screen, so each caller checks it and still makes the grants that
// need no screen.
Ptr<UIMainMenuPanel> MainScreen() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? &*main : nullptr;
}

}  // namespace

ShopCtrl::ShopCtrl() : _mgr(ShopMgr::Instance()) {
    // The owned flag has to be loaded before it is announced on the next line and before
    // `CreateLiberty` reads it at the end.
    _mgr.InitHasDoubleGiftBag();
    ShopEvent::onHasDoubleGiftBagStateChange.Raise(_mgr.hasDoubleGiftBag());

    // Each handler is bound to this object, so the subscriptions are kept for `OnCloseGame` to
    // cancel; otherwise the shop of a closed world would go on answering next to the new one and
    // grant a purchase twice.
    listeners_ = {
        ShopEvent::showShopPanel.Add(this, &ShopCtrl::ShowUI),
        ShopEvent::onBtnTabClick.Add(this, &ShopCtrl::OnBtnTabClick),
        ShopEvent::onPanelClose.Add(this, &ShopCtrl::OnPanelClose),
        ShopEvent::onBuyGemGoods.Add(this, &ShopCtrl::OnBuyGemGoods),
        ShopEvent::onBuyCoinGoods.Add(this, &ShopCtrl::OnBuyCoinGoods),
        ShopEvent::onBuyNewPlayerGift.Add(this, &ShopCtrl::OnBuyNewPlayerGift),
        GiftBagEvent::showGiftBagPanel.Add(this, &ShopCtrl::ShowGiftBagPanel),
        GiftBagEvent::onBuyGiftBag.Add(this, &ShopCtrl::OnBuyGiftBag),
        OfflineAgentEvent::showOfflineAgentPanel.Add(this, &ShopCtrl::ShowOfflineAgentPanel),
        OfflineAgentEvent::onBuyOfflineAgent.Add(this, &ShopCtrl::OnBuyOfflineAgent),
        OfflineUIEvent::onBuyOfflineAgent.Add(this, &ShopCtrl::OnBuyOfflineAgent),
        IAPEvent::onPurchaseSuccess.Add(this, &ShopCtrl::OnPurchaseSuccess),
        IAPEvent::onPurchaseFailed.Add(this, &ShopCtrl::OnPurchaseFailed),
    };
    IAP_Ctrl::SetInitializedCallBack({this, &ShopCtrl::OnProductInitComplete});
    _flyGemTargetPos = Vec3{0};
    _giftFlyGemTargetPos = Vec3{0};
    // For a bag that is already owned the statue stands at its full height at once; the rise is
    // played only by `GoddessGift`.
    CreateLiberty();
}

ShopCtrl::~ShopCtrl() = default;

void ShopCtrl::OnCloseGame() {
    _mgr.SaveData();
    for (const Subscription& listener : listeners_) listener.Cancel();
    listeners_.clear();
}

// Requests.

void ShopCtrl::RequestGemRow(int goodsId) {
    // The one way from a goods id to the store. An unknown id or a running purchase ends here
    // without a message, so handlers with nothing else to do can call it unchecked.
    const Ptr<const GemGoodsConfig> row = _mgr.GetGemGoodsConfigById(goodsId);
    if (row && !IAP_Ctrl::IsBuying()) IAP_Ctrl::PurchaseButtonClick(row->productId);
}

void ShopCtrl::OnBuyGemGoods(int goodsId, Vec3 pos) {
    // Checked here as well as in `RequestGemRow`, because the position must not be stored for a
    // press that starts nothing: it would replace the starting point of the purchase still
    // running.
    if (!_mgr.GetGemGoodsConfigById(goodsId) || IAP_Ctrl::IsBuying()) return;
    _flyGemTargetPos = pos;
    RequestGemRow(goodsId);
    KelAnalystic::Analystic("shop_ui_new", {{"shop_type", "diamond"}, {"index", ToText(goodsId)}});
}

void ShopCtrl::OnBuyCoinGoods(int goodsId, Vec3 pos) {
    const Ptr<const CoinGoodsConfig> row = _mgr.GetCoinGoodsConfigById(goodsId);
    if (!row) return;
    // The cost is taken first, and a refusal ends the method before any coins fly or any event is
    // sent.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(row->costItem), row->costNum)) return;
    RefreshUI();
    // The amount follows the player's present income: with a `saleMin` of 200 and a `coinCoef` of
    // 30, the flight is given 6000 coins.
    EffectCtrl::Instance().ShowFlyCoinAnim(pos, Data::saleMin * row->coinCoef, ItemGetType::Award);
    KelAnalystic::Analystic("shop_ui_new", {{"shop_type", "cash"}, {"index", ToText(goodsId)}});
    KelAnalystic::Analystic("kd_cost_item_new",
                            {{"method", "shop"}, {"item_num", ToText(row->costNum)}, {"item_left", GemsLeft()}});
}

void ShopCtrl::OnBuyGiftBag(int goodsId, Vec3 pos) {
    // As with the gem rows, all the refusals come before the position is stored. A position left
    // in `_giftFlyGemTargetPos` would also make `BuySuccess` close the gift bag's page for some
    // other product.
    if (!_mgr.GetGemGoodsConfigById(goodsId) || IAP_Ctrl::IsBuying() || IsOwnedPack(goodsId)) return;
    _giftFlyGemTargetPos = pos;
    RequestGemRow(goodsId);
}

void ShopCtrl::OnBuyOfflineAgent(int goodsId) {
    // No position is stored for this purchase, so its gems start from zero, the middle of the
    // screen.
    if (!IsOwnedPack(goodsId)) RequestGemRow(goodsId);
}

void ShopCtrl::OnBuyNewPlayerGift(int goodsId) {
    RequestGemRow(goodsId);
}

bool ShopCtrl::IsOwnedPack(int goodsId) const {
    const Ptr<const GemGoodsConfig> row = _mgr.GetGemGoodsConfigById(goodsId);
    // An unknown row counts as not owned; `RequestGemRow` then turns it away itself.
    if (!row) return false;
    // The statue opens the gift bag's page also once the bag is owned; a second purchase would be charged for nothing.
    const bool owned = (row->productId == IGame::id_nvshen && _mgr.hasDoubleGiftBag()) ||
                       (row->productId == kAgentId && OfflineMgr::Instance().GetHasOfflineAgent());
    if (owned) Log::Message("already owned, not bought again: {}", row->productId);
    return owned;
}

void ShopCtrl::ShowOfflineAgentPanel() {
    _mgr.SetOfflineAgentData();
    VoUIPage::ShowPage<OfflineAgentPanel>(PageData(&_mgr.GetOfflineAgentData()));
}

void ShopCtrl::RefreshOfflineAgentPanelUI() {
    const Ref<OfflineAgentPanel> page = VoUIPage::GetPage<OfflineAgentPanel>();
    // Passes the record as it stands, without rebuilding it as `ShowOfflineAgentPanel` does.
    if (page && page->isActive()) VoUIPage::ShowPage<OfflineAgentPanel>(PageData(&_mgr.GetOfflineAgentData()));
}

// Grants.

void ShopCtrl::OnPurchaseSuccess(const StoreProduct& product) {
    BuySuccess(product);
}

void ShopCtrl::OnPurchaseFailed(const StoreProduct& /*product*/) {
    // Else the next purchase, of whatever product, would start its gems from this one's button.
    _flyGemTargetPos = Vec3{0};
    _giftFlyGemTargetPos = Vec3{0};
}

void ShopCtrl::BuySuccess(const StoreProduct& product) {
    VoUIPage::ShowPage<TipUIPanel>(PageData(kPurchasedText));
    const Ptr<UIMainMenuPanel> main = MainScreen();
    // The waiting overlay is closed before the row is looked up, so it goes away for a product
    // without a row too.
    if (main) main->BtnCloseUILoading();

    // Copied and cleared before anything can return, so the positions serve this purchase only.
    // After a restart both are zero: the gems then start from the middle of the screen and the
    // gift bag's page is left alone.
    const Vec3 gemPos = _flyGemTargetPos;
    const Vec3 giftPos = _giftFlyGemTargetPos;
    _flyGemTargetPos = Vec3{0};
    _giftFlyGemTargetPos = Vec3{0};
    const Ptr<const GemGoodsConfig> row = _mgr.GetGemGoodsConfigByProductId(product.id);
    if (!row) return;

    // The product's own gems, once, from the button that bought it if this world has one.
    GrantPurchasedGems(gemPos != Vec3{0} ? gemPos : giftPos, row->getNum);
    // Nonzero only if the purchase was asked for through `OnBuyGiftBag` in this world.
    if (giftPos != Vec3{0}) {
        if (const Ref<GiftBagPanel> page = VoUIPage::GetPage<GiftBagPanel>()) {
            page->Fly();
            page->Hide();
        }
    }
    GrantByProduct(product, *row);
}

// Expects the row's own gems to be credited already, and adds only what comes on top. The branches
// are separate tests on the id, and a product that matches none of them, such as a plain gem row,
// ends with its gems.
void ShopCtrl::GrantByProduct(const StoreProduct& product, const GemGoodsConfig& row) {
    const std::string& id = row.productId;
    const Ptr<UIMainMenuPanel> main = MainScreen();

    if (id == IGame::id_nvshen) {
        GoddessGift();
        KelAnalystic::Analystic(
            "kd_get_item_new",
            {{"method", "GoddessGift"}, {"item_num", ToText(row.getNum)}, {"item_left", GemsLeft()}});
        ReportPurchase({"goldendoor", "y1gmte"});
    }
    if (id == kAgentId) {
        EmployAgent();
        ReportPurchase({"manager", "m8kpwu"});
    }
    // Tests the store's id where the other branches test the row's, since this product goes by a
    // different id on each platform.
    if (IsNoAds(product.id)) {
        IGame::SetNoAds();
        ReportPurchase({"newremoveads", "t3hyjm"});
    }
    if (id == IGame::subscribeId) {
        GrantSubscription();
        ReportPurchase({"subscribe", "k9zscf"});
    }
    if (id == IGame::grow_id) {
        IGame::SetGrowBag();
        // The ownership flag is set whether or not there is a main screen; only the refresh of its
        // buttons depends on one.
        if (main) {
            if (main->uiBag) main->uiBag->UpdateBtnBuy();
            main->UpdateBtnBag();
        }
        ReportPurchase({"growthpackage", "c6wqbj"});
    }
    if (id == "christgift") {
        IGame::SetChristgift();
        if (main && main->christmasLogic) main->christmasLogic->CLOSE();
        // These come in addition to the row's `getNum`, which `BuySuccess` has credited, so the
        // player receives the sum of both.
        GrantPurchasedGems(Vec3{0}, ValueClass::christgem[0]);
        ReportPurchase({"christgift", ""});
    }
    if (id == "recommend3" || id == "recommend2") {
        // The product says which variant was paid for, whichever the page last showed.
        const bool recommend1 = id == "recommend3";
        SetRecommend(recommend1);
        ReportPurchase(recommend1 ? PurchaseReport{"recommend3", "f8ndlk"} : PurchaseReport{"recommend2", "w3jrvz"});
    }
    if (id == "newpackage01") {
        ReportPurchase({"newPlayerGift", ""});
        if (const Ref<UINewPlayerPanel> page = main ? main->newPlayerPanel : nullptr) {
            page->OnBuySuccess();
        }
    }
}

void ShopCtrl::GrantSubscription() {
    IGame::SetSubscribe();
    // The day's reward waits for a purchase on a new day's first start, or one made on the subscription's own page.
    if (IGame::isSpacing || UIGoldVip::tryBtnBuy) {
        // Set in memory for this run and in the save for the next one; the two have to change
        // together.
        IGame::canGetRewardSubscribe = true;
        ISave::SetInt("Game_RewardSubscribe", 1);
    }
    const Ptr<UIMainMenuPanel> main = MainScreen();
    if (main) {
        if (main->uiGoldVip) main->uiGoldVip->UpdateUI();
    }
    // Customer speed and crops are worked out again only after `SetSubscribe` has run, so that
    // they can take the new state into account.
    CustomerMgr::Instance().UpdateSpeed();
    Data::UpdateCrop();
    if (main) main->InitGoldVip();
}

void ShopCtrl::GoddessGift() {
    // Has to come before `CreateLiberty`, which puts up nothing while the flag is off.
    _mgr.SetHasDoubleGiftBag(true);
    ShopEvent::onHasDoubleGiftBagStateChange.Raise(_mgr.hasDoubleGiftBag());
    CreateLiberty();
    // Also true for a statue that was already standing, which then sinks and rises again.
    if (_liberty) {
        _liberty->SetLocalPosition({0, kLibertyDepth, 0});
        Tween::LocalMoveY(_liberty, 0, kLibertyRiseSeconds);
        if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
            camera->FocusCameraOnTarget(_liberty, kLibertyFocusDelay);
        }
        // The parent's position is used because the statue itself has just been moved one unit
        // below it.
        const Vec3 statue = _liberty->Parent() ? _liberty->Parent()->Position() : Vec3{0};
        if (const Ref<FarmUIPanel> page = VoUIPage::GetPage<FarmUIPanel>()) {
            page->ShowBuildEffect(statue);
        } else {
            // Without the farm page the world's own build effect greets the statue.
            EffectCtrl::Instance().ShowBuildEffect(statue);
        }
    }
    IGame::SaveGift();
    const Ptr<UIMainMenuPanel> main = MainScreen();
    // Ownership is saved by now, so without a main screen only the button updates are skipped.
    if (!main) return;
    main->onRecommendActivityEnd();
    if (main->mainMenuUIPanel && main->mainMenuUIPanel->giftBagBtn) {
        main->mainMenuUIPanel->giftBagBtn->node->SetActive(false);
    }
}

void ShopCtrl::EmployAgent() {
    OfflineUIEvent::onBuyOfflineAgentSuccess.Raise();
    _mgr.UpdateOfflineAgentHasBuyData();
    IGame::SaveAgent();
    if (const Ref<OfflineAgentPanel> page = VoUIPage::GetPage<OfflineAgentPanel>()) page->Active();
    if (const Ptr<UIMainMenuPanel> main = MainScreen()) main->onRecommendActivityEnd();
}

// Combines the grants of the two single packs, so a change to `GoddessGift` or `EmployAgent`
// changes this offer too. The variant decides which save call is made and which gem amount is
// paid: `freerecommend` for true, `adrecommend` for false.
void ShopCtrl::SetRecommend(bool recomend1) {
    if (recomend1) {
        IGame::SaveRecommend3();
    } else {
        IGame::SaveRecommend2();
    }
    IGame::SetRecommend();
    GoddessGift();
    EmployAgent();
    const double gems = recomend1 ? ValueClass::freerecommend[0] : ValueClass::adrecommend[0];
    GrantPurchasedGems(Vec3{0}, gems);
    const Ptr<UIMainMenuPanel> main = MainScreen();
    // Comes last, so the offer's own page hears of the result once everything has been granted.
    if (main && main->recommendLogic) main->recommendLogic->BuyResult(true);
}

void ShopCtrl::CreateLiberty() {
    // Makes repeated calls harmless: the constructor and `GoddessGift` both call this, and the
    // second finds the statue in place.
    if (_liberty || !_mgr.hasDoubleGiftBag()) return;
    const Ref<Node> spawnPoint = Node::Find(NodeName::libertySpawnPoint);
    if (!spawnPoint) {
        // `_liberty` stays null here, so a later call tries again, and `GoddessGift` skips the
        // rise and the camera but still saves the bag.
        Log::Error("the scene has no place for the statue: {}", NodeName::libertySpawnPoint);
        return;
    }
    _liberty = GOUtil::CreateGO(kLibertyPath, spawnPoint, false);
    if (_liberty) _liberty->SetLocalPosition(Vec3{0});
    if (const Ref<Node> placeholder = Node::Find(kLibertyPlaceholder)) placeholder->SetActive(false);
}

// The revenue report.

void ShopCtrl::EventPurchase(std::string_view purchaseId) {
    // The flag is cleared before the event leaves, and further calls send nothing until it is set
    // again outside this method.
    if (!IGame::canEventPurchase) return;
    IGame::canEventPurchase = false;
    KelAnalystic::EventAdjust("AJZQPurchase", "ZqPurchase", "US", GetPrice(purchaseId));
}

std::string ShopCtrl::GetPrice(std::string_view purchaseId) {
    struct Price {
        std::string_view id;
        float dollars;
    };
    static constexpr Price kPrices[] = {
        {"80diamond", 0.99f},      {"500diamond", 4.99f},        {"1200diamond", 9.99f},  {"2500diamond", 19.99f},
        {"6500diamond", 49.99f},   {"EmployAgent", 9.99f},       {"GoddessGift", 4.99f},  {"removeads", 9.99f},
        {"farm.removeads", 9.99f}, {"farm.subscription", 4.99f}, {"recommend3", 9.99f},   {"recommend2", 9.99f},
        {"christgift", 9.99f},     {"growthfarm", 9.99f},        {"newpackage01", 0.99f},
    };
    for (const Price& price : kPrices) {
        // The match is exact and case-sensitive: "500diamond" reports 4.99, while "500Diamond"
        // falls through to "0". A new product needs its own entry in the table to be reported with
        // a price.
        if (price.id == purchaseId) return ToText(price.dollars);
    }
    return "0";
}

}  // namespace fm
