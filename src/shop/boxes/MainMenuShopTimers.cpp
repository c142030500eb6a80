// The main screen's share of the box shop: the boxes' timers at each world start, and the sale's countdown.

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/UIShop.h"

namespace fm {

void UIMainMenuPanel::InitShopTime() {
    UIShop::InitTimes();
    if (!uiShop) return;
    if (const Ref<Node> badge = uiShop->needTime->node->Parent()) badge->SetActive(!UIShop::canGet);
    if (const Ref<Node> badge = uiShop->needTimeFree->node->Parent()) badge->SetActive(!UIShop::canGetFree);
}

// The sale's countdown runs on playing time only.
void UIMainMenuPanel::UpdateShopSale() {
    UIShop::refreshTime -= Time::Delta();
}

}  // namespace fm
