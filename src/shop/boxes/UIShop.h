#pragma once

#include "engine/core/List.h"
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
    /// Plays the opening of a box: its cards and their experience when `coinOrDiamond` is below 0, else `num` coins
    /// (0) or gems (1). `boxType` 0 is the free box's look, 1 the gold box's.
    void BoxShow(int boxType, List<int> cardList, List<int> expList, int coinOrDiamond, double num);
};

}  // namespace fm
