#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

/// The shop: gem packs bought in the store on one tab, coin packs bought with gems on the other.
class ShopPanel : public VoUIPage {
public:
    ShopPanel();
};

}  // namespace fm
