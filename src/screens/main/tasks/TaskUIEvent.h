#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Event.h"

namespace fm {

/// The requests and news of the task list.
struct TaskUIEvent {
    /// Opens the task list.
    static inline Event<> showTaskUIPanel;
    /// A row's claim: the task's id, and where its claim button is.
    static inline Event<int, Vec3> onGetTaskAward;
    static inline Event<int> onTaskComplete;
    /// The airport's helicopter, or spaceship, has left with its reward collected.
    static inline Event<> onHelicopterLeave;
    static inline Event<> onTaskUIPanelClose;
};

}  // namespace fm
