/*
 * Keeps copies of the shop's goods rows and combines them with the store's product list into the
 * records that the pages show. A goods id is a position in those copies, so lookups by id are
 * bounds checks, and a pack record holds the index that a search returned. Refills that need store
 * prices leave the old ones while the product list is empty, so they have to run again once it has
 * arrived. The double-income flag lives beside the records and is written to the save file when it
 * is set or found absent.
 */
#include "shop/store/ShopMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Store.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

constexpr const char* kGiftBagId = "GoddessGift";
constexpr const char* kNewPlayerGiftId = "newpackage01";
constexpr const char* kAgentId = "EmployAgent";
/// The banner of the gift bag: "income x2".
constexpr const char* kDoubleBannerText = "1041";

/// The last product whose id is exactly `id`.
Ptr<const StoreProduct> ProductWithId(const List<StoreProduct>& products, std::string_view id) {
    // A later match overwrites an earlier one. The result points into `products`, so it holds only
    // while that list is left unchanged.
    Ptr<const StoreProduct> found;
    for (const StoreProduct& product : products) {
        if (product.id == id) found = &product;
    }
    return found;
}

}  // namespace

ShopMgr::ShopMgr() {
    const GameDataManager& tables = GameDataManager::Instance();
    // The searches below run over these copies, so the copies have to be filled first.
    _gemConfigs.assign(tables.GetAllGemGoodsConfigs().begin(), tables.GetAllGemGoodsConfigs().end());
    _coinConfigs.assign(tables.GetAllCoinGoodsConfigs().begin(), tables.GetAllCoinGoodsConfigs().end());
    // The pack ids are known from here on, before any refill; a pack without a row gets -1. Prices
    // stay empty until a refill finds the product.
    _giftBagData.goodsId = FindGemRow(kGiftBagId);
    _newPlayerGiftData.goodsId = FindGemRow(kNewPlayerGiftId);
    _offlineAgentData.goodsId = FindGemRow(kAgentId);
}

// The gift bag.

void ShopMgr::InitHasDoubleGiftBag() {
    const auto stored = SaveFile::Load<bool>(SaveKey::hasDoubleGiftBagKey);
    // Set before the save below, because SaveData writes the member: a first run therefore stores
    // false.
    _hasDoubleGiftBag = stored.value_or(false);
    if (!stored) SaveData();
}

void ShopMgr::SetHasDoubleGiftBag(bool owned) {
    _hasDoubleGiftBag = owned;
    // Saved before the main screen is looked up, so the flag is kept even when the return below
    // skips the banner and the sale update.
    SaveData();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->UpdateDoubleUI(true);
    main->ShowDoubleEffect(kDoubleBannerText, "2", "");
    // Coin pack amounts are derived from Data::saleMin, but their records change only at the next
    // SetCoinGoodsData.
    Data::UpdateSaleMin();
}

void ShopMgr::SaveData() const {
    SaveFile::Save(SaveKey::hasDoubleGiftBagKey, _hasDoubleGiftBag);
}

// Rows.

Ptr<const GemGoodsConfig> ShopMgr::GetGemGoodsConfigById(int id) const {
    // The pointer leads into a list that is not changed after construction, so it stays good for
    // the run.
    return _gemConfigs.HasIndex(id) ? &_gemConfigs[id] : nullptr;
}

Ptr<const CoinGoodsConfig> ShopMgr::GetCoinGoodsConfigById(int id) const {
    return _coinConfigs.HasIndex(id) ? &_coinConfigs[id] : nullptr;
}

Ptr<const GemGoodsConfig> ShopMgr::GetGemGoodsConfigByProductId(std::string_view productId) const {
    // The two stores know no-ads by different ids, and the table by the first.
    const std::string wanted{productId == IGame::noAdsId_android ? IGame::noAdsId_ios : productId};
    // Folded once, ahead of the loop. For a wanted "AbC", rows "AbC" and "ABC" both match, and the
    // later of the two is returned.
    const std::string lower = ToLower(wanted);
    Ptr<const GemGoodsConfig> found;
    for (const GemGoodsConfig& row : _gemConfigs) {
        if (row.productId == wanted || ToLower(row.productId) == lower) found = &row;
    }
    // Logs the id as the caller gave it, not the one it was mapped to.
    if (!found) Log::Error("没有找到对应的钻石商品配置，商品Id为：{}", productId);
    return found;
}

Ptr<const GemGoodsConfig> ShopMgr::GetAgentGoodsConfig() const {
    Ptr<const GemGoodsConfig> found;
    for (const GemGoodsConfig& row : _gemConfigs) {
        // Takes the last match, while the agent record gets its id from FindGemRow, which takes
        // the first; the two agree as long as the id occurs once.
        if (row.productId == kAgentId) found = &row;
    }
    return found;
}

Ptr<const StoreProduct> ShopMgr::GetProductByGemConfig(Ptr<const GemGoodsConfig> row) const {
    if (!row) return nullptr;
    const List<StoreProduct>& products = IAP_Ctrl::GetProductArray();
    if (products.empty()) {
        Log::Error("内购商品数据为空！");
        return nullptr;
    }
    // Compares in exact case, unlike FindProductOfRow, which also accepts the lower-case form.
    return ProductWithId(products, row->productId);
}

int ShopMgr::FindGemRow(std::string_view productId) const {
    for (int i = 0; i < _gemConfigs.Count(); ++i) {
        if (_gemConfigs[i].productId == productId) return i;
    }
    return -1;
}

Ptr<const StoreProduct> ShopMgr::FindProductOfRow(int goodsId) const {
    const Ptr<const GemGoodsConfig> row = GetGemGoodsConfigById(goodsId);
    if (!row) return nullptr;
    // Only the row's id is lowered, not the product's: a row "EmployAgent" finds "EmployAgent" or
    // "employagent", but not "EMPLOYAGENT".
    const std::string lower = ToLower(row->productId);
    Ptr<const StoreProduct> found;
    for (const StoreProduct& product : IAP_Ctrl::GetProductArray()) {
        if (product.id == row->productId || product.id == lower) found = &product;
    }
    return found;
}

// Records.

void ShopMgr::SetGemGoodsData() {
    List<GoodsData>& rows = _shopData.gemGoodsDatas;
    if (_gemConfigs.empty()) {
        Log::Error("钻石商品配置为空！");
        return;
    }
    const List<StoreProduct>& products = IAP_Ctrl::GetProductArray();
    // Leaving before a row is added keeps a new list empty, which ShopGoodsPanel takes as not
    // priced yet, so its rows stay hidden.
    if (products.empty()) return;
    for (int goodsId = 0; goodsId < ShopConst::gemGoodsCount; ++goodsId) {
        // Added before the checks below, so that a skipped row still takes its place and
        // rows[goodsId] remains the record of that id.
        if (rows.Count() <= goodsId) rows.emplace_back();
        const Ptr<const GemGoodsConfig> config = GetGemGoodsConfigById(goodsId);
        if (!config) continue;
        const Ptr<const StoreProduct> product = ProductWithId(products, config->productId);
        // A row that the store does not sell keeps what it showed.
        if (!product) continue;
        GoodsData& row = rows[goodsId];
        row.goodsId = goodsId;
        row.count = config->getNum;
        row.priceStr = product->priceText;
        row.state = config->state;
        // A row that was skipped on every refill keeps the type None, which makes its button do
        // nothing.
        row.type = ShopGoodsType::Gem;
    }
}

void ShopMgr::SetCoinGoodsData() {
    List<GoodsData>& rows = _shopData.coinGoodsDatas;
    if (_coinConfigs.empty()) {
        Log::Error("金币商品配置为空！");
        return;
    }
    // Read once, so that all packs of one refill are worked out from the same figure.
    const double saleMin = Data::saleMin;
    for (int goodsId = 0; goodsId < ShopConst::coinGoodsCount; ++goodsId) {
        if (rows.Count() <= goodsId) rows.emplace_back();
        const Ptr<const CoinGoodsConfig> config = GetCoinGoodsConfigById(goodsId);
        if (!config) continue;
        GoodsData& row = rows[goodsId];
        row.goodsId = goodsId;
        // With a saleMin of 100 and a coefficient of 30, the pack gives 3000 coins.
        row.count = saleMin * config->coinCoef;
        // Has to stay a plain number: ShopGoodsItem parses this text back to compare it with the
        // gem balance.
        row.priceStr = ToText(config->costNum);
        row.state = config->state;
        row.type = ShopGoodsType::Coin;
    }
}

template <class Record>
void ShopMgr::FillPackRecord(Record& record, std::string_view productId) {
    if (_gemConfigs.empty()) {
        Log::Error("钻石配置为空！");
        return;
    }
    // Set before the store is consulted, so the id is right even when the price cannot be filled
    // yet. A result of -1 gives a null row and ends the refill.
    record.goodsId = FindGemRow(productId);
    const Ptr<const GemGoodsConfig> row = GetGemGoodsConfigById(record.goodsId);
    if (!row) return;
    record.count = row->getNum;
    if (IAP_Ctrl::GetProductArray().empty()) {
        Log::Error("内购商品数据为空！");
        return;
    }
    // Without a matching product the record keeps its former price text.
    if (const Ptr<const StoreProduct> product = FindProductOfRow(record.goodsId)) record.priceStr = product->priceText;
}

void ShopMgr::SetGiftBagData() {
    FillPackRecord(_giftBagData, kGiftBagId);
}

void ShopMgr::SetNewPlayerGiftData() {
    FillPackRecord(_newPlayerGiftData, kNewPlayerGiftId);
}

void ShopMgr::SetOfflineAgentData() {
    FillPackRecord(_offlineAgentData, kAgentId);
    // Ownership comes from OfflineMgr, not from the goods row, so it is updated even when the
    // refill above returned early.
    UpdateOfflineAgentHasBuyData();
}

void ShopMgr::UpdateOfflineAgentHasBuyData() {
    _offlineAgentData.SetHasBuyAgent(OfflineMgr::Instance().GetHasOfflineAgent());
}

}  // namespace fm
