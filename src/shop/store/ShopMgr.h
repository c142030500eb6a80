#pragma once

#include <string_view>

#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"

namespace fm {

struct GemGoodsConfig;

class ShopMgr : public Singleton<ShopMgr> {
public:
    bool hasDoubleGiftBag() const { return false; }  // TODO(store)
    void SetHasDoubleGiftBag(bool /*owned*/) {}      // TODO(store)
    void UpdateOfflineAgentHasBuyData() {}           // TODO(store)
    /// The row at that position, or null.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigById(int id) const;
    /// The last row with that product id, in any letter case; null, and logged, when there is none.
    Ptr<const GemGoodsConfig> GetGemGoodsConfigByProductId(std::string_view productId) const;

private:
    friend Singleton;
    ShopMgr() = default;
};

}  // namespace fm
