#pragma once

#include "foundation/Singleton.h"

namespace fm {

class TaskMgr : public Singleton<TaskMgr> {
public:
    void UpdateMainTaskTip() {}  // TODO(tasks)
    /// Progress of the main task of that kind and building.
    void Get(int /*kind*/, int /*buildId*/, int /*count*/) {}  // TODO(tasks)

private:
    friend Singleton;
    TaskMgr() = default;
};

}  // namespace fm
