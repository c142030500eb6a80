#pragma once

#include <string>

namespace fm {

struct VipAdConfig;

/// The visitor of the current world: a copy of its row, taken when the world starts. It is empty when the world has
/// no row, and then nothing comes.
struct VipAdInfo {
    VipAdInfo() = default;
    explicit VipAdInfo(const VipAdConfig& row);

    std::string shipModelName;
    std::string npcModelName;
    float shipMoveSpeed = 0;
    float npcMoveSpeed = 0;
    float npcAnimSpeed = 0;
    /// Kept, but the main screen times the visits.
    float intervalTime = 0;
    /// The chance, 0 to 1, of coins instead of gems.
    float weight = 0;
    // Each range leaves out its upper end; the coins are minutes of income.
    float coinMin = 0;
    float coinMax = 0;
    float gemMin = 0;
    float gemMax = 0;
};

}  // namespace fm
