#pragma once

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

namespace fm {

/// What the world map shows: the world the player is in, and each world's price and shown income, by world id.
struct RebirthUIData : Object {
    /// The item and the base price of a world.
    using Cost = std::pair<int, double>;

    /// 0 when the player's world is not known.
    int worldLv = 0;
    OrderedMap<int, Cost> buyCityCostDic;
    /// The whole income multiplier, in percent.
    OrderedMap<int, float> incomeCoefDic;
    /// When the map last opened, in real milliseconds since the start.
    double uiOpenTick = 0;

    void SetWorldLv(int value) { worldLv = value; }
    void SetBuyCityCostDic(OrderedMap<int, Cost> value) { buyCityCostDic = std::move(value); }
    void SetIncomeCoefDic(OrderedMap<int, float> value) { incomeCoefDic = std::move(value); }
    void SetUIOpenTick(double value) { uiOpenTick = value; }
};

}  // namespace fm
