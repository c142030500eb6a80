#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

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
    void GetRewardTypeRandom(int boxType, int rewardType);
    static void GetCanGetCard(List<int>& cardId, List<int>& cardIdWeight);
    void BoxShow(int boxType, List<int> cardList, List<int> expList, int coinOrDiamond, double num);
};

}  // namespace fm
