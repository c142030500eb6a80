/*
 * Shows the store's price for removing ads and passes taps on to the purchase and to the main
 * screen. `Open` fills in the price from the product list that `IAP_Ctrl` hands out, and closing
 * goes through the main screen, which may be absent.
 */
#include "shop/store/popups/UIAds.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/IGame.h"

namespace fm {

void UIAds::Describe(Schema& schema) {
    schema.Field("price", &UIAds::price);
    schema.Method("BtnClose", &UIAds::BtnClose);
    schema.Method("BtnBuy", &UIAds::BtnBuy);
}

void UIAds::Open() {
    InitNoAdsPrice();
    IGame::SetNoAdsBtnHidden();
}

void UIAds::InitNoAdsPrice() {
    const List<StoreProduct>& products = IAP_Ctrl::GetProductArray();
    if (products.empty()) {
        Log::Error("内购商品数据为空！");
        return;
    }
    for (const StoreProduct& product : products) {
        // Either platform's id will do, and the first match in the store's order sets the price.
        if (product.id == IGame::noAdsId_ios || product.id == IGame::noAdsId_android) {
            price->SetContent(product.priceText);
            return;
        }
    }
}

void UIAds::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIAds::BtnBuy() {
    IAP_Ctrl::PurchaseButtonClick(IGame::noAdsId_android);
}

}  // namespace fm
