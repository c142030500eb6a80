#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The requests and news of the double-income activity.
struct DoubleUIEvent {
    static inline Event<> showDoublePanel;
    /// The activity's watch button.
    static inline Event<> onWatchAd;
    /// The activity's award, and where it flies to.
    static inline Event<Vec3> onGetAward;
    /// The record has been loaded or has changed.
    static inline Event<> onDoubleSaveDataUpdate;
};

}  // namespace fm
