#pragma once

#include "engine/core/Object.h"

namespace fm {

/// What the train offer's page is shown with.
struct VipTrainData : Object {
    int customerCount = 0;

    void SetCustomerCount(int value) { customerCount = value; }
};

}  // namespace fm
