// The shop hands a box that it has opened to its reveal.

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/BoxReveal.h"

namespace fm {

void UIShop::BoxShow(int boxType, List<int> cardList, List<int> expList, int coinOrDiamond, double num) {
    const Ref<BoxReveal> reveal = node->GetInChildren<BoxReveal>(true);
    if (!reveal) {
        Log::Error("the shop has no box reveal; the box is given unseen");
        return;
    }
    reveal->BoxShow(boxType, std::move(cardList), std::move(expList), coinOrDiamond, num);
}

void UIShop::InitCardList() {
    // The reveal waits out of sight until a box is opened.
    if (const Ref<BoxReveal> reveal = node->GetInChildren<BoxReveal>(true)) reveal->node->SetActive(false);
}

}  // namespace fm
