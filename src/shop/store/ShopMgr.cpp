#include "shop/store/ShopMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {

void ShopMgr::SetHasDoubleGiftBag(bool /*owned*/) {}  // TODO(store)
void ShopMgr::UpdateOfflineAgentHasBuyData() {}       // TODO(store)

Ptr<const GemGoodsConfig> ShopMgr::GetGemGoodsConfigById(int id) const {
    const auto& goods = GameDataManager::Instance().GetAllGemGoodsConfigs();
    return goods.HasIndex(id) ? &goods[id] : nullptr;
}

Ptr<const GemGoodsConfig> ShopMgr::GetGemGoodsConfigByProductId(std::string_view productId) const {
    // The two stores know no-ads by different ids, and the table by the first.
    const std::string wanted{productId == IGame::noAdsId_android ? IGame::noAdsId_ios : productId};
    const std::string lower = ToLower(wanted);
    Ptr<const GemGoodsConfig> found;
    for (const GemGoodsConfig& row : GameDataManager::Instance().GetAllGemGoodsConfigs()) {
        if (row.productId == wanted || ToLower(row.productId) == lower) found = &row;
    }
    if (!found) Log::Error("没有找到对应的钻石商品配置，商品Id为：{}", productId);
    return found;
}

}  // namespace fm
