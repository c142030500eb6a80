#pragma once

#include <string_view>

#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"
#include "screens/main/offline/OfflineAgentData.h"
#include "shop/store/ShopRecords.h"

namespace fm {

struct CoinGoodsConfig;
struct GemGoodsConfig;
struct StoreProduct;

/// The shop's rows and records, priced from the store's products, and the gift bag that doubles income. It lasts
/// for the run.
class ShopMgr : public Singleton<ShopMgr> {
public:
    /// Reads the gift-bag flag, storing false when there is none yet.
    void InitHasDoubleGiftBag();
    bool hasDoubleGiftBag() const { return _hasDoubleGiftBag; }
    /// Stores the flag and, on the main screen, shows and counts the doubling.
    void SetHasDoubleGiftBag(bool owned);
    void SaveData() const;

    /// The row at that position, or null.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigById(int id) const;
    Ptr<const CoinGoodsConfig> GetCoinGoodsConfigById(int id) const;
    /// The last row with that product id, in any letter case; null, and logged, when there is none.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigByProductId(std::string_view productId) const;
    /// The last row of the offline agent, or null.
    Ptr<const GemGoodsConfig> GetAgentGoodsConfig() const;
    /// The store's product of that row, by its exact id; null before the store is ready.
    Ptr<const StoreProduct> GetProductByGemConfig(Ptr<const GemGoodsConfig> row) const;

    void SetGemGoodsData();
    void SetCoinGoodsData();
    void SetGiftBagData();
    void SetNewPlayerGiftData();
    void SetOfflineAgentData();
    void SetNewPlayerGoodsData() {}
    void UpdateOfflineAgentHasBuyData();

    ShopData& GetData() { return _shopData; }
    const GiftBagData& GetGiftBagData() const { return _giftBagData; }
    GiftBagData& GetGiftBagData() { return _giftBagData; }
    const NewPlayerGiftData& GetNewPlayerGiftData() const { return _newPlayerGiftData; }
    OfflineAgentData& GetOfflineAgentData() { return _offlineAgentData; }
    ShopPanelTab GetCurTab() const { return _shopData.curTab; }
    void SetCurBtnTab(ShopPanelTab tab) { _shopData.curTab = tab; }
    void OnCloseGame() {}

private:
    friend Singleton;
    ShopMgr() = default;

    ShopData _shopData;
    GiftBagData _giftBagData;
    NewPlayerGiftData _newPlayerGiftData;
    OfflineAgentData _offlineAgentData;
    bool _hasDoubleGiftBag = false;
};

}  // namespace fm
