#pragma once

#include "engine/core/Object.h"

namespace fm {

/// What the fast-sale offer's page is shown with.
struct VipTradeData : Object {
    float effectTime = 0;
    float tradeTime = 0;

    void SetEffectTime(float value) { effectTime = value; }
    void SetTradeTime(float value) { tradeTime = value; }
};

}  // namespace fm
