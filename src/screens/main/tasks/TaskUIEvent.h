#pragma once

#include "engine/reactive/Event.h"

namespace fm {

/// The requests and news of the task list.
struct TaskUIEvent {
    /// Opens the task list.
    static inline Event<> showTaskUIPanel;  // TODO(tasks)
};

}  // namespace fm
