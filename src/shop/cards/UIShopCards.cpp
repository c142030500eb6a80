// How the shop shows a card as the player holds it.

#include "shop/boxes/UIShop.h"
#include "shop/cards/ItemUpgrade.h"

namespace fm {

void UIShop::LoadUpgradeItem(Ref<ItemUpgrade> item, int cardId) {
    if (item) item->ShowCurrent(cardId);
}

}  // namespace fm
