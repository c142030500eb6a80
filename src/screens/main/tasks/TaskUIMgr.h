#pragma once

#include "engine/reactive/Observable.h"
#include "foundation/Singleton.h"

namespace fm {

class TaskUIMgr : public Singleton<TaskUIMgr> {
public:
    void SaveData() {}  // TODO(tasks)
    /// How many tasks of the list are done and not yet claimed.
    Observable<int> completeTaskCount;  // TODO(tasks)

private:
    friend Singleton;
    TaskUIMgr() = default;
};

}  // namespace fm
