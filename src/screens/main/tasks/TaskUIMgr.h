#pragma once

#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/reactive/Observable.h"
#include "foundation/Singleton.h"
#include "screens/main/tasks/TaskUIData.h"
#include "state/config/records/TaskConfigs.h"

namespace fm {

/// The list of attribute tasks: each asks that one number of one building reach a target. It keeps what is stored of
/// every task for the whole run, the ids of the (at most three) unclaimed tasks shown, and the view model.
class TaskUIMgr : public Singleton<TaskUIMgr> {
public:
    /// Loads the stored tasks, or makes one record per task, then picks the shown ones and counts the completed.
    void InitTaskStates();
    /// The first unclaimed tasks in id order, up to the number of rows.
    void UpdateShowTaskIds();
    void RefreshCompleteTaskCount();
    void UpdateTaskItemDatas();
    void SetTaskItemData(int taskId, TaskItemData& row, const TaskConfig& config);
    /// The live value of the task's attribute.
    double GetTaskCurValue(const TaskConfig& config) const;
    TaskState CheckTaskState(double value, const TaskConfig& config) const;
    /// The world has started: the stored counts of the shown, unclaimed counting tasks go back into their attributes.
    void RestoreWorkValues() const;
    void OnTaskComplete(int taskId, double value);
    const TaskConfig* GetTaskConfigById(int taskId) const;
    TaskSaveData* GetTaskSaveDataById(int taskId);
    TaskState GetTaskStateById(int taskId);
    const List<int>& GetShowTaskIdLst() const;
    void UpdateTaskCurValue(int taskId, double value);
    TaskUIData* GetData() const { return _data.get(); }
    void SaveData() const;
    void OnCloseGame() const { SaveData(); }
    /// The attribute that a task watches.
    static int AttrId(const TaskConfig& config);

    Vec3 helicopterSpawnPoint();
    Vec3 helicopterExitPoint();
    Vec3 helicopterStationPoint();

    /// How many shown tasks are done and not yet claimed.
    Observable<int> completeTaskCount;

private:
    friend Singleton;
    TaskUIMgr();

    List<int> _showTaskIdLst;
    bool hasShowList_ = false;
    List<TaskConfig> _taskConfigs;
    std::optional<OrderedMap<int, TaskSaveData>> _taskSaveDataDic;
    std::unique_ptr<TaskUIData> _data;
    Vec3 _helicopterSpawnPoint{0}, _helicopterExitPoint{0}, _helicopterStationPoint{0};
};

}  // namespace fm
