/*
 * Offers a boost for a rewarded ad and tells the main screen how the offer ended. Both endings
 * close the popup first and then report: StockWatchSuccess after a rewarded ad, StockCancle when
 * the player declines.
 */
#include "shop/offers/UIStockSpeed.h"

#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "foundation/text/ILocal.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kDescription = "1021";

}  // namespace

void UIStockSpeed::Describe(Schema& schema) {
    schema.OptionalField("des", &UIStockSpeed::des);
    schema.Method("BtnWatch", &UIStockSpeed::BtnWatch);
    schema.Method("BtnCancle", &UIStockSpeed::BtnCancle);
}

void UIStockSpeed::OnEnable() {
    // The flag is set only once a label exists, so an opening without one leaves the text to be
    // written later.
    if (described || !des) return;
    described = true;
    des->SetContent(ILocal::GetById(kDescription, {ToText(ValueClass::productionratio[0])}));
}

void UIStockSpeed::BtnWatch() {
    ZqAdsInterface::ShowRewardAd(AdTag::WatchStockSpeed, {this, &UIStockSpeed::WatchAdCallBack});
}

void UIStockSpeed::BtnCancle() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->CloseUI(node);
    main->StockCancle();
}

void UIStockSpeed::WatchAdCallBack(bool isSuccess) {
    // An ad without a reward does not count as declining: the popup stays open and StockCancle is
    // not called.
    if (!isSuccess) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->CloseUI(node);
    main->StockWatchSuccess();
}

}  // namespace fm
