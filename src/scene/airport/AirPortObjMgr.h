#pragma once

#include "foundation/SceneSingleton.h"

namespace fm {

/// The airport of a world: its construction and the helicopter's visits.
class AirPortObjMgr : public SceneSingleton<AirPortObjMgr> {
public:
    /// Sets up the airport and its construction countdown.
    void InitBase() {}  // TODO(airport)
    /// Stores the build timer and the time of the save.
    void SaveTime() {}  // TODO(airport)
};

}  // namespace fm
