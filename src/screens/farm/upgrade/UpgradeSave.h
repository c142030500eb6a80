#pragma once

namespace fm {

/// Stores, in this frame, what a paid level changes at once in the world: the coins, the farms, the car park and the
/// gate. The periodic save would store them up to two minutes later, and a crash in between would lose what was paid
/// for or keep the payment without the level.
struct UpgradeSave {
    static void SaveProgress();
};

}  // namespace fm
