#pragma once

#include "foundation/Singleton.h"

namespace fm {

class TaskMgr : public Singleton<TaskMgr> {
public:
    void UpdateMainTaskTip() {}  // TODO(tasks)

private:
    friend Singleton;
    TaskMgr() = default;
};

}  // namespace fm
