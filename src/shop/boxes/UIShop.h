#pragma once

#include "engine/scene/Component.h"

namespace fm {

class ItemUpgrade;

class UIShop : public Component {
public:
    void UpdateBtnState() {}  // TODO(boxes)
    void Open() {}            // TODO(boxes)
    /// Whether something in the shop is free to take.
    bool RedShop() const { return false; }  // TODO(boxes)
    static inline float refreshTime = 0;    // TODO(boxes)
    /// Opens the shop at the sale of building materials.
    void OpenToSale() {}  // TODO(boxes)
    /// Opens at the gem goods.
    void OpenToBuyDiamond() {}  // TODO(boxes)
    /// Shows a card as the player holds it; nothing without a card face.
    static void LoadUpgradeItem(Ref<ItemUpgrade> item, int cardId);
};

}  // namespace fm
