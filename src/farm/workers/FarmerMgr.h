#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// The farm workers of this world, by farm grid.
class FarmerMgr : public Singleton<FarmerMgr> {
public:
    /// Sets the farm's workers working while customers wait there, else idle.
    void UpdateFarmerWorking(int farmId);

private:
    friend Singleton;
    FarmerMgr() = default;
};

}  // namespace fm
