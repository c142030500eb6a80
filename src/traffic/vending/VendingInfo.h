#pragma once

namespace fm {

/// The place of one vending machine. Its stock is not saved.
struct VendingInfo {
    /// Also the index of its spawn point.
    int id = 0;
    /// Whether the machine stands in the scene.
    bool isOpen = false;
    int storeCount = 0;
    bool isMax = false;
};

}  // namespace fm
