#pragma once

namespace fm {

/// How the earnings of an absence are taken.
enum class GetAwardType { Normal = 0, Ad = 1, Gem = 2 };

/// The rules of the earnings made while the game is closed.
struct OfflineConst {
    static constexpr int AdAwardCoefficient = 2;
    static constexpr int gemAwardCoefficient = 3;
    /// Minutes away below which nothing is offered.
    static constexpr int minLimit = 2;
    /// Caps, in minutes.
    static constexpr int normalOfflineTimeLimit = 120;
    static constexpr int agentOfflineTimeLimit = 720;
    static constexpr int agentCostMoney = 68;
    /// Gems that the tripled claim costs.
    static int offlineAwardCostGemCount();
};

}  // namespace fm
