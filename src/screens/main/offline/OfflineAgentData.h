#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace fm {

/// What the offline agent's page shows. The shop fills it.
struct OfflineAgentData : Object {
    /// The place, among the gem goods rows, of the agent's row.
    int goodsId = 0;
    double count = 0;
    std::string priceStr;
    bool hasBuyAgent = false;

    void SetGoodsId(int id) { goodsId = id; }
    void SetCount(double value) { count = value; }
    void SetPriceStr(std::string text) { priceStr = std::move(text); }
    void SetHasBuyAgent(bool owned) { hasBuyAgent = owned; }
};

}  // namespace fm
