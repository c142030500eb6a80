#pragma once

#include "engine/core/Object.h"

namespace fm {

/// The visitor's offer as its page shows it: the item (1 coins, 2 gems) and how much of it.
class VipUIData : public Object {
public:
    void SetAwardItemId(int id) { awardItemId = id; }
    void SetAwardItemCount(double count) { awardItemCount = count; }

    /// 0 until the first offer is rolled.
    int awardItemId = 0;
    double awardItemCount = 0;
};

}  // namespace fm
