#pragma once

#include "foundation/Singleton.h"

namespace fm {

class TaskUIMgr : public Singleton<TaskUIMgr> {
public:
    void SaveData() {}  // TODO(tasks)

private:
    friend Singleton;
    TaskUIMgr() = default;
};

}  // namespace fm
