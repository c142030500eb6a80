#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "shop/store/ShopPanelTab.h"

namespace fm {

class Node;
class ShopMgr;
struct GemGoodsConfig;
struct StoreProduct;

/// The shop of one world: it opens the shop's pages, asks the store for what they buy, and grants each purchase by
/// its product. A new world makes a new one over the same `ShopMgr`.
///
/// A product's gems are granted once, and count as soon as its purchase completes, so that they are saved with it; then
/// they are seen to fly from where the player pressed to buy, or from the middle of the screen for a purchase that no
/// button of this world asked for.
class ShopCtrl : public Object {
public:
    /// Listens for the pages' requests and the store's answers, and puts up the statue of an owned gift bag.
    ShopCtrl();
    ~ShopCtrl() override;
    /// As its world closes: stores the gift-bag flag and stops listening.
    void OnCloseGame();

    // Requests of the pages.
    /// Asks the store for a gem row pressed at `pos`, where its gems will fly from; nothing while a purchase runs.
    void OnBuyGemGoods(int goodsId, Vec3 pos);
    /// Pays a coin row in its cost item, and flies its coins from `pos`.
    void OnBuyCoinGoods(int goodsId, Vec3 pos);
    /// Asks the store for the gift bag, unless it is owned; its gems fly from `pos`.
    void OnBuyGiftBag(int goodsId, Vec3 pos);
    /// Asks the store for the offline helper, unless it is owned.
    void OnBuyOfflineAgent(int goodsId);
    /// Asks the store for the new player's pack.
    void OnBuyNewPlayerGift(int goodsId);
    /// Opens the offline helper's page with its record.
    void ShowOfflineAgentPanel();
    /// Shows the helper's page again, if it is open.
    void RefreshOfflineAgentPanelUI();

    // The shop and gift-bag pages.
    /// Opens the shop on `tab`.
    void ShowUI(ShopPanelTab tab);
    /// Fills the tab's rows and shows it, unless it is the open one already.
    void OnBtnTabClick(ShopPanelTab tab);
    void ShowPanel(ShopPanelTab tab);
    /// Shows the open tab again.
    void RefreshUI();
    /// The shop has closed: no tab is open.
    void OnPanelClose();
    /// Once the store is ready: prices the gem rows, and shows them if the shop is open.
    void OnProductInitComplete();
    void ShowGiftBagPanel();

    // Grants.
    /// A purchase has completed: it is granted.
    void OnPurchaseSuccess(const StoreProduct& product);
    /// Forgets where the gems of the failed purchase would have flown from.
    void OnPurchaseFailed(const StoreProduct& product);
    /// Grants a completed purchase: its gems, then whatever its product brings.
    void BuySuccess(const StoreProduct& product);
    /// The gift bag is owned: income doubles and the statue rises, with the camera on it.
    void GoddessGift();
    /// The offline helper is owned.
    void EmployAgent();
    /// A recommended offer is owned: the gift bag, the helper and its gems; `recomend1` is the variant for players who
    /// still see ads.
    void SetRecommend(bool recomend1);
    /// Puts up the statue of the gift bag, once, while the bag is owned.
    void CreateLiberty();

    /// The revenue event of a completed purchase; at most one leaves in two seconds.
    static void EventPurchase(std::string_view purchaseId);
    /// The price in dollars that the revenue event reports.
    static std::string GetPrice(std::string_view purchaseId);

private:
    /// Asks the store for the product of that gem goods row, unless there is none or a purchase runs.
    void RequestGemRow(int goodsId);
    /// Whether that row is the gift bag or the offline agent, and already owned.
    bool IsOwnedPack(int goodsId) const;
    /// The grants by product that follow the gems.
    void GrantByProduct(const StoreProduct& product, const GemGoodsConfig& row);
    void GrantSubscription();

    ShopMgr& _mgr;
    List<Subscription> listeners_;
    /// Where the gems of the next completed purchase start their flight; zero when none.
    Vec3 _flyGemTargetPos{0};
    Vec3 _giftFlyGemTargetPos{0};
    Ref<Node> _liberty;
};

}  // namespace fm
