#pragma once

#include <string>

#include "engine/core/Object.h"

namespace fm {

/// What the name page shows: the name, and what a rename costs.
class ChangeNameData : public Object {
public:
    std::string curFarmName;
    int costItem = 0;
    double costNum = 0;
    /// The first name is free, and cannot be declined.
    bool isFirstChange = true;

    void SetCurFarmName(std::string name) { curFarmName = std::move(name); }
    void SetCostItem(int item) { costItem = item; }
    void SetCostNum(double num) { costNum = num; }
    void SetIsFirstChange(bool first) { isFirstChange = first; }
};

}  // namespace fm
