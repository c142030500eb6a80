#pragma once

#include "foundation/Singleton.h"

namespace fm {

/// The farm workers of this world.
class FarmerMgr : public Singleton<FarmerMgr> {
public:
    /// Sets the farm's workers to work while anybody waits there, and otherwise lets them rest.
    void UpdateFarmerWorking(int farmId);

private:
    friend Singleton;
    FarmerMgr() = default;
};

}  // namespace fm
