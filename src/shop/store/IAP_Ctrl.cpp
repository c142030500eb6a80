#include "shop/store/IAP_Ctrl.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/System.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/store/IAPEvent.h"
#include "shop/store/ShopCtrl.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

/// A pack of gems is named by its count.
constexpr const char* kGemPackTitle = "9020";

/// A text that belongs to a product id.
struct ProductText {
    std::string_view productId;
    const char* text;
};

/// The names of the other products, as text ids.
constexpr ProductText kTitles[] = {
    {"GoddessGift", "9021"},       {"EmployAgent", "9022"}, {"farm.removeads", "9023"},
    {"farm.subscription", "9024"}, {"growthfarm", "9025"},  {"christgift", "9026"},
    {"recommend2", "9027"},        {"recommend3", "9027"},  {"newpackage01", "9028"},
};

/// Failed purchases of these are reported, under the label of the page that sells them.
constexpr ProductText kFailureLabels[] = {
    {"GoddessGift", "goldendoor"}, {"EmployAgent", "manager"},         {"farm.removeads", "newremoveads"},
    {"removeads", "newremoveads"}, {"farm.subscription", "subscribe"},
};

struct PurchaseResult {
    StoreProduct product;
    PurchaseOutcome outcome;
};

/// The seam's state for one run of the engine.
struct IapState : System {
    // Late in the frame, after the start hooks and the updates.
    IapState() : System(Phase::Timers) {}

    void Step() override;

    bool started = false;
    bool buying = false;
    Action initializedCallBack;
    /// Results that wait for a main screen.
    std::deque<PurchaseResult> held;
    /// The main screen that was settled at the last step, or 0.
    std::uint64_t settledMainScreen = 0;
};

IapState& State() {
    return SystemOf<IapState>();
}

/// The main screen of a running world, once nothing is loading.
std::uint64_t SettledMainScreen() {
    const Ref<GameManager> manager = GameManager::Current();
    if (!manager || !manager->IsWorldRunning() || manager->isLoadingScene()) return 0;
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    return main ? main->InstanceId() : 0;
}

std::string TitleOf(const GemGoodsConfig& row) {
    if (row.productType == ProductType::Consumable && row.getNum > 0) {
        return ILocal::GetById(kGemPackTitle, {UnitUtils::GetRewardString(row.getNum)});
    }
    for (const ProductText& title : kTitles) {
        if (title.productId == row.productId) return ILocal::GetById(title.text);
    }
    return row.productId;
}

List<std::string> LoadUngranted() {
    return SaveFile::Load<List<std::string>>(IAP_Ctrl::kUngrantedKey, {});
}

/// Keeps a completed purchase in the save until it has been granted.
void StoreUngranted(const std::string& productId) {
    List<std::string> ids = LoadUngranted();
    ids.push_back(productId);
    SaveFile::Save(IAP_Ctrl::kUngrantedKey, ids);
}

/// Within the frame of the grant, and so in the same write.
void ForgetUngranted(const std::string& productId) {
    List<std::string> ids = LoadUngranted();
    const auto found = std::ranges::find(ids, productId);
    if (found == ids.end()) return;
    ids.erase(found);
    SaveFile::Save(IAP_Ctrl::kUngrantedKey, ids);
}

void Deliver(const PurchaseResult& result) {
    const StoreProduct& product = result.product;
    if (result.outcome != PurchaseOutcome::Bought) {
        IAP_Ctrl::OnPurchaseFailed(product, result.outcome == PurchaseOutcome::Cancelled ? "cancelled" : "failed");
        return;
    }
    State().buying = false;
    ForgetUngranted(product.id);
    Log::Message("purchase succeeded: {}", product.id);
    // Each step on its own, so that a fault in the grant still leaves the product owned and reported.
    Contain("the grant of a purchase", [&] { IAPEvent::onPurchaseSuccess.Raise(product); });
    Contain("the ownership of a purchase", [&] { IAP_Ctrl::OnPurchaseSuccess(product); });
    Contain("the revenue of a purchase", [&] { ShopCtrl::EventPurchase(product.id); });
}

void IapState::Step() {
    // A main screen counts from the step after the one that first saw it: by then its start has run.
    const std::uint64_t now = SettledMainScreen();
    const bool ready = now != 0 && now == settledMainScreen;
    settledMainScreen = now;
    while (ready && !held.empty() && SettledMainScreen() == now) {
        const PurchaseResult result = std::move(held.front());
        held.pop_front();
        Deliver(result);
    }
}

void OnStoreFinished(const std::string& id, PurchaseOutcome outcome) {
    const StoreProduct* known = IAP_Ctrl::FindProduct(id);
    if (outcome == PurchaseOutcome::Bought) StoreUngranted(id);
    State().held.push_back({known ? *known : StoreProduct{id, id, ""}, outcome});
}

void OnStoreReady() {
    Log::Message("the store is ready");
    IGame::UpdateSubscribeShow();
    if (const Action callBack = State().initializedCallBack) callBack();
}

void Save(std::string_view key) {
    SaveFile::Save(key, true);
}

}  // namespace

void IAP_Ctrl::Init() {
    IapState& state = State();
    if (state.started) return;
    state.started = true;
    // What was paid for in a run that ended before it was granted.
    for (const std::string& id : LoadUngranted()) {
        Log::Message("an earlier purchase is not granted yet: {}", id);
        state.held.push_back({StoreProduct{id, id, ""}, PurchaseOutcome::Bought});
    }

    List<StoreProduct> products;
    for (const GemGoodsConfig& row : GameDataManager::Instance().GetAllGemGoodsConfigs()) {
        products.push_back({row.productId, TitleOf(row), row.showRMB});
    }
    Store::OnFinished().Add(&OnStoreFinished);
    Store::Open(std::move(products), &OnStoreReady);
}

void IAP_Ctrl::PurchaseButtonClick(std::string_view productId) {
    IapState& state = State();
    if (state.buying) {
        Log::Message("a purchase is under way, so this one is ignored: {}", productId);
        return;
    }
    const StoreProduct* product = FindProduct(productId);
    if (!product) {
        Log::Error("the store has no product {}", productId);
        OnPurchaseFailed(StoreProduct{std::string(productId), std::string(productId), ""}, "unknown product");
        return;
    }
    state.buying = true;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnOpenUILoading();
    Store::Purchase(product->id);
}

bool IAP_Ctrl::IsBuying() {
    return State().buying;
}

const List<StoreProduct>& IAP_Ctrl::GetProductArray() {
    return Store::Products();
}

bool IAP_Ctrl::isInitialized() {
    return Store::IsReady();
}

void IAP_Ctrl::SetInitializedCallBack(Action callBack) {
    State().initializedCallBack = std::move(callBack);
}

const StoreProduct* IAP_Ctrl::FindProduct(std::string_view productId) {
    // The pages ask for no-ads by the other store's id.
    const std::string wanted{productId == IGame::noAdsId_android ? IGame::noAdsId_ios : productId};
    const std::string lower = ToLower(wanted);
    const StoreProduct* exact = nullptr;
    const StoreProduct* anyCase = nullptr;
    for (const StoreProduct& product : GetProductArray()) {
        if (product.id == wanted) exact = &product;
        if (ToLower(product.id) == lower) anyCase = &product;
    }
    return exact ? exact : anyCase;
}

void IAP_Ctrl::OnPurchaseSuccess(const StoreProduct& product) {
    const std::string& id = product.id;
    if (id == IGame::noAdsId_ios || id == IGame::noAdsId_android) IGame::SetNoAds();
    if (id == IGame::grow_id) IGame::SetGrowBag();
    // Owning it already, the world has its Santa.
    if (id == "christgift" && !IGame::activeChristmas) IGame::SetChristgift();
    if (id == "recommend2" || id == "recommend3") {
        IGame::SetNoAds();
        Save(SaveKey::hasDoubleGiftBagKey);
        Save(SaveKey::hasOfflineAgent);
    }
    if (id == "newpackage01") Save(SaveKey::hasNewPlayerGiftKey);
}

void IAP_Ctrl::OnPurchaseFailed(const StoreProduct& product, std::string_view reason) {
    State().buying = false;
    Log::Message("purchase failed: {}, {}", product.id, reason);
    Contain("异常", [&] {
        IAPEvent::onPurchaseFailed.Raise(product);
        if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnCloseUILoading();
        for (const ProductText& label : kFailureLabels) {
            if (label.productId != product.id) continue;
            KelAnalystic::Analystic("purchase_new", {{"ui_pos", label.text}, {"status", "false"}});
        }
    });
}

}  // namespace fm
