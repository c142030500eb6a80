#pragma once

#include <string>

#include "engine/core/Object.h"

namespace fm {

/// What the earnings page shows: the last measurement of an absence and what it pays.
class OfflineUIData : public Object {
public:
    /// Minutes away, as last measured; below 0 when the clock was set back.
    int offlineTime = 0;
    /// Minutes that the plain claim pays for.
    int validOfflineTime = 0;
    /// Coins for the minutes that the agent's cap would allow.
    double agentAwardNum = 0;
    /// Coins of the plain claim.
    double awardNum = 0;
    bool hasAgent = false;
    bool hasAdGet = false;
    bool hasGemGet = false;
    bool hasNormalGet = false;
    /// The `id` of the agent's gem goods row.
    int goodsId = 0;
    /// The store's price of the agent, as the player reads it.
    std::string agentEmployPriceStr;
    bool hasShowOfflineContent = false;
};

}  // namespace fm
