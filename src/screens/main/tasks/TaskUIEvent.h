#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests and news of the task list.
struct TaskUIEvent {
    /// Opens the task list.
    static inline Event<> showTaskUIPanel;  // TODO(tasks)
    /// The airport's helicopter, or spaceship, has left with its reward collected.
    static inline Event<> onHelicopterLeave;
};

}  // namespace fm
