/*
 * Runs the row of one gem pack. At start it connects the button, builds a record from the table
 * row and the store's product, and fills the texts only if both were found. A press does not use
 * that record: it sends the row's index and position through onBuyGemGoods.
 */
#include "shop/store/pages/ItemShop.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/store/IAP_Ctrl.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "state/Data.h"
#include "state/config/records/ShopConfigs.h"

namespace fm {

void ItemShop::Describe(Schema& schema) {
    schema.Field("saleNum", &ItemShop::saleNum);
    schema.Field("price", &ItemShop::price);
    schema.Field("btnBuy", &ItemShop::btnBuy);
    schema.Field("index", &ItemShop::index);
}

void ItemShop::OnStart() {
    VoUIPage::AddUIEventListener(btnBuy, {this, &ItemShop::BtnBuy});
    MakeData();
    // The button is already connected here, so a row without a record still raises its event when
    // pressed.
    if (!data) return;
    if (price) price->SetContent(Data::GetIAPPrice(index));
    // Whole digits, grouped by thousands as every other amount of the game.
    if (saleNum) saleNum->SetContent(UnitUtils::GetRewardString(data->count));
}

void ItemShop::OnDestroy() {
    VoUIPage::RemoveUIEventListener(btnBuy, {this, &ItemShop::BtnBuy});
}

void ItemShop::MakeData() {
    // Cleared first, so that each early return below leaves no record behind.
    data.reset();
    const List<StoreProduct>& products = IAP_Ctrl::GetProductArray();
    const Ptr<const GemGoodsConfig> row = ShopMgr::Instance().GetGemGoodsConfigById(index);
    if (products.empty() || !row) return;
    // Matches the id in exact case and takes the first product that has it.
    const auto product = std::ranges::find(products, row->productId, &StoreProduct::id);
    if (product == products.end()) return;
    data = GoodsData{
        .goodsId = index,
        .count = row->getNum,
        .priceStr = product->priceText,
        .state = row->state,
        .type = ShopGoodsType::Gem,
    };
}

void ItemShop::BtnBuy() {
    ShopEvent::onBuyGemGoods.Raise(index, node->Position());
}

}  // namespace fm
