#pragma once

#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"

namespace fm {

struct GemGoodsConfig;

class ShopMgr : public Singleton<ShopMgr> {
public:
    bool hasDoubleGiftBag() const { return false; }                                   // TODO(store)
    void SetHasDoubleGiftBag(bool /*owned*/) {}                                       // TODO(store)
    void UpdateOfflineAgentHasBuyData() {}                                            // TODO(store)
    Ptr<const GemGoodsConfig> GetGemGoodsConfigById(int /*id*/) const { return {}; }  // TODO(store)
    Ptr<const GemGoodsConfig> GetGemGoodsConfigByProductId(std::string_view /*productId*/) const {
        return {};
    }  // TODO(store)

private:
    friend Singleton;
    ShopMgr() = default;
};

}  // namespace fm
