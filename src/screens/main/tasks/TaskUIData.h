#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/storage/StoredValue.h"

namespace fm {

enum class TaskState { Accept = 0, Complete = 1, Awarded = 2, None = 3 };

/// What is stored of a listed task.
struct TaskSaveData {
    TaskState state = TaskState::Accept;
    /// The last progress seen.
    double curValue = 0;

    FM_RECORD(state, curValue)
};

/// One row of the task list; a `taskId` of -1 is an empty row.
struct TaskItemData {
    TaskState taskState = TaskState::Accept;
    int taskId = -1;
    std::string taskNameId;
    /// The description, already formatted.
    std::string taskDes;
    int awardItemId = 0;
    double awardCount = 0;
    double targetNum = 0;
    double curNum = 0;
};

/// The task list's view model.
class TaskUIData : public Object {
public:
    bool hasActiveTask = false;
    List<TaskItemData> taskItemDatas;
};

}  // namespace fm
