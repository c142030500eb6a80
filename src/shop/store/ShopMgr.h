#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"
#include "screens/main/offline/OfflineAgentData.h"
#include "shop/store/ShopRecords.h"
#include "state/config/records/ShopConfigs.h"

namespace fm {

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

    /// The row at that position, or null, also for a position outside the table.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigById(int id) const;
    Ptr<const CoinGoodsConfig> GetCoinGoodsConfigById(int id) const;
    /// The last row with that product id, in any letter case; null, and logged, when there is none.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigByProductId(std::string_view productId) const;
    /// The last row of the offline agent, or null.
    Ptr<const GemGoodsConfig> GetAgentGoodsConfig() const;
    /// The store's product of that row, by its exact id; null before the store is ready.
    Ptr<const StoreProduct> GetProductByGemConfig(Ptr<const GemGoodsConfig> row) const;

    // Refill the records from the rows and the store's prices. A gift, starter or agent record takes its goods id from
    // its row even before the store is ready, so that its button never names another row; -1 when there is no row.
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
    /// Copies the goods rows, which are read from then on.
    ShopMgr();

    /// The position of the first row with exactly that product id; -1 when there is none.
    int FindGemRow(std::string_view productId) const;
    /// The store's product of the row at that position, by the row's id in its own case or lower case.
    Ptr<const StoreProduct> FindProductOfRow(int goodsId) const;
    /// Fills a gift, starter or agent record from the first row with that product id.
    template <class Record>
    void FillPackRecord(Record& record, std::string_view productId);

    List<GemGoodsConfig> _gemConfigs;
    List<CoinGoodsConfig> _coinConfigs;
    ShopData _shopData;
    GiftBagData _giftBagData;
    NewPlayerGiftData _newPlayerGiftData;
    OfflineAgentData _offlineAgentData;
    bool _hasDoubleGiftBag = false;
};

}  // namespace fm
