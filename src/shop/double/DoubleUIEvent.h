#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The news of the double-income record.
struct DoubleUIEvent {
    /// The record has been loaded or has changed.
    static inline Event<> onDoubleSaveDataUpdate;  // TODO(double)
};

}  // namespace fm
