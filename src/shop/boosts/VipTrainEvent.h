#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The boost that calls a train of customers.
struct VipTrainEvent {
    /// Opens the train offer's page.
    static inline Event<> showVipTrainPanel;  // TODO(boosts)
};

}  // namespace fm
