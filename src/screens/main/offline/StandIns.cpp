/*
 * Finds the shop row that sells the agent by its product id, and pairs no gem row with a store
 * product.
 */
#include "foundation/ui/UICtrl.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/ShopMgr.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/ShopConfigs.h"

namespace fm {

// stand-in
Ptr<const GemGoodsConfig> ShopMgr::GetAgentGoodsConfig() const {
    // Stays null when no row matches, so a caller has to check the result.
    Ptr<const GemGoodsConfig> found;
    for (const GemGoodsConfig& row : GameDataManager::Instance().GetAllGemGoodsConfigs()) {
        if (row.productId == "EmployAgent") found = &row;
    }
    // The loop runs to its end, so among duplicates the last row wins.
    return found;
}

// stand-in
Ptr<const StoreProduct> ShopMgr::GetProductByGemConfig(Ptr<const GemGoodsConfig> /*row*/) const {
    return nullptr;
}

}  // namespace fm
