// Simple bodies for parts of the shop that are still to come, so that its pages can be shown and bought from.

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "scene/effects/EffectCtrl.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/store/ShopCtrl.h"
#include "shop/store/ShopMgr.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/ShopConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Looks the id up in the store's current product list by a linear search. The pointer points into
// that list, so use it at once and don't keep it; null means that the store doesn't list the
// product, or lists nothing yet.
const StoreProduct* ProductOf(std::string_view productId) {
    const List<StoreProduct>& products = IAP_Ctrl::GetProductArray();
    const auto found = std::ranges::find(products, productId, &StoreProduct::id);
    return found == products.end() ? nullptr : &*found;
}

// Grows the list with default rows until `index` exists: asked for row 2 of an empty list, it adds
// three. Growing may move the rows, so a reference from an earlier call must not be used after the
// next one.
GoodsData& RowAt(List<GoodsData>& rows, int index) {
    while (rows.Count() <= index) rows.emplace_back();
    return rows[index];
}

}  // namespace

// stand-in
bool IAP_Ctrl::isInitialized() {
    return Store::IsReady();
}

// stand-in
const List<StoreProduct>& IAP_Ctrl::GetProductArray() {
    return Store::Products();
}

// stand-in
Ptr<const CoinGoodsConfig> ShopMgr::GetCoinGoodsConfigById(int id) const {
    // The id is the row's position in the config list. The pointer refers to the config row
    // itself, and an id out of range gives null.
    const auto& goods = GameDataManager::Instance().GetAllCoinGoodsConfigs();
    return goods.HasIndex(id) ? &goods[id] : nullptr;
}

// stand-in
void ShopMgr::SetGemGoodsData() {
    const auto& configs = GameDataManager::Instance().GetAllGemGoodsConfigs();
    // Until both the configs and the store's products are there, the rows stay as they were.
    if (configs.IsEmpty() || IAP_Ctrl::GetProductArray().empty()) return;
    for (int i = 0; i < ShopConst::gemGoodsCount && configs.HasIndex(i); ++i) {
        GoodsData& row = RowAt(_shopData.gemGoodsDatas, i);
        const StoreProduct* product = ProductOf(configs[i].productId);
        // The row has been made already, so the positions still match the goods ids: if only
        // product 1 is missing, row 1 keeps its earlier or default content and row 2 is still
        // filled as goods 2.
        if (!product) continue;
        row = {.goodsId = i,
               .count = configs[i].getNum,
               .priceStr = product->priceText,
               .state = configs[i].state,
               .type = ShopGoodsType::Gem};
    }
}

// stand-in
void ShopMgr::SetCoinGoodsData() {
    const auto& configs = GameDataManager::Instance().GetAllCoinGoodsConfigs();
    const double saleMin = Data::saleMin;
    for (int i = 0; i < ShopConst::coinGoodsCount && configs.HasIndex(i); ++i) {
        // The coins scale with `saleMin`: at 200, a `coinCoef` of 30 gives 6000. The price is a
        // plain number from the config, so unlike the gem rows these don't wait for the store.
        RowAt(_shopData.coinGoodsDatas, i) = {.goodsId = i,
                                              .count = saleMin * configs[i].coinCoef,
                                              .priceStr = ToText(configs[i].costNum),
                                              .state = configs[i].state,
                                              .type = ShopGoodsType::Coin};
    }
}

// stand-in
void ShopMgr::SetGiftBagData() {
    const auto& configs = GameDataManager::Instance().GetAllGemGoodsConfigs();
    const auto row = std::ranges::find(configs, std::string("GoddessGift"), &GemGoodsConfig::productId);
    if (row == configs.end()) return;
    // The goods id is the row's position among all gem goods, so a match in the fourth row gives
    // 3.
    _giftBagData.goodsId = static_cast<int>(row - configs.begin());
    _giftBagData.count = row->getNum;
    if (const StoreProduct* product = ProductOf(row->productId)) _giftBagData.priceStr = product->priceText;
}

// stand-in
void ShopCtrl::OnBuyCoinGoods(int goodsId, Vec3 pos) {
    const Ptr<const CoinGoodsConfig> row = _mgr.GetCoinGoodsConfigById(goodsId);
    if (!row) return;
    // The payment comes first, and a refused one ends the purchase before the refresh and the
    // coins.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(row->costItem), row->costNum)) return;
    RefreshUI();
    EffectCtrl::Instance().ShowFlyCoinAnim(pos, Data::saleMin * row->coinCoef, ItemGetType::Award);
}

}  // namespace fm
