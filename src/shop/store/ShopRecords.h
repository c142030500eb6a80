#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "shop/store/ShopConst.h"
#include "shop/store/ShopPanelTab.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

/// One priced row of a shop tab, as its page shows it.
struct GoodsData {
    /// Its place in its table.
    int goodsId = 0;
    /// Gems or coins that it gives.
    double count = 0;
    std::string priceStr;
    ShopGoodsState state = ShopGoodsState::None;
    /// None until the row has been filled; a button of such a row does nothing.
    ShopGoodsType type = ShopGoodsType::None;
};

// The shop's manager keeps one of each record below for the run, and the pages are shown with it as their view model.

/// What the shop page shows: its tab and the five rows of each.
struct ShopData : Object {
    ShopPanelTab curTab = ShopPanelTab::None;
    List<GoodsData> gemGoodsDatas;
    List<GoodsData> coinGoodsDatas;
};

/// The gift pack that doubles income.
struct GiftBagData : Object {
    /// The place of its gem goods row; -1 until it is known.
    int goodsId = -1;
    double count = 0;
    std::string priceStr;
};

/// The pack offered to a new player.
struct NewPlayerGiftData : Object {
    /// The place of its gem goods row; -1 until it is known.
    int goodsId = -1;
    double count = 0;
    std::string priceStr;
};

}  // namespace fm
