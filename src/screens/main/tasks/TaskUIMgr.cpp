/*
 * Holds one stored record per task, picks from these the unclaimed tasks to show, and turns them
 * into the rows that the page draws. InitTaskStates has to run first, since the other steps read
 * the records it loads or makes. After a claim, UpdateShowTaskIds has to come before
 * UpdateTaskItemDatas, which builds its rows from the ids picked last. A task's id is both its key
 * among the records and its index in the config list, so the order of the configs must match the
 * stored keys.
 */
#include "screens/main/tasks/TaskUIMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/NodeName.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "state/GameManager.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/AttributeMgr.h"

namespace fm {
namespace {

/// The text of a car park's name, with its number.
constexpr const char* kParkingLotName = "217";

std::string Text(std::string_view id) {
    return GameManager::GetCurrentLanguageText(id);
}

// Looks a point up by name once and keeps it. Vec3(0) stands for not found yet, so a missing node
// gives zero and is sought again on the next call.
Vec3 FindPoint(Vec3& kept, const char* name) {
    if (kept == Vec3(0)) {
        if (const Ref<Node> point = Node::Find(name)) kept = point->Position();
    }
    return kept;
}

}  // namespace

TaskUIMgr::TaskUIMgr() : _data(std::make_unique<TaskUIData>()) {
    for (const TaskConfig& config : GameDataManager::Instance().GetAllTaskConfigs()) _taskConfigs.push_back(config);
    // The rows are made once at full count, because UpdateTaskItemDatas writes to each index below
    // taskMaxCount without a check.
    _data->taskItemDatas = List<TaskItemData>(std::vector<TaskItemData>(GameConst::taskMaxCount));
}

int TaskUIMgr::AttrId(const TaskConfig& config) {
    return AttributeMgr::GetCombineAttrId(config.buildType, config.buildId, config.attrType);
}

void TaskUIMgr::InitTaskStates() {
    _taskSaveDataDic = SaveFile::Load<OrderedMap<int, TaskSaveData>>(SaveKey::taskSaveDatasKey);
    if (!_taskSaveDataDic) {
        _taskSaveDataDic.emplace();
        for (int id = 0; id < _taskConfigs.Count(); ++id) (*_taskSaveDataDic)[id] = TaskSaveData{};
    }
    UpdateShowTaskIds();
    RefreshCompleteTaskCount();
}

void TaskUIMgr::UpdateShowTaskIds() {
    if (!_taskSaveDataDic) {
        Log::Error("任务状态列表为空！");
        return;
    }
    // Built aside and moved in whole at the end. With three rows and tasks 0 and 2 claimed, the
    // list becomes 1, 3, 4.
    List<int> shown;
    for (int key = 0; key < _taskSaveDataDic->Count(); ++key) {
        const Ptr<TaskSaveData> record = _taskSaveDataDic->Find(key);
        if (record && record->state != TaskState::Awarded) shown.push_back(key);
        if (shown.Count() >= GameConst::taskMaxCount) break;
    }
    _showTaskIdLst = std::move(shown);
    hasShowList_ = true;
}

void TaskUIMgr::RefreshCompleteTaskCount() {
    // The count starts again from 0 and climbs by one per done task, so it is final only when the
    // loop ends.
    completeTaskCount.Set(0);
    for (const int id : _showTaskIdLst) {
        const TaskSaveData* record = GetTaskSaveDataById(id);
        if (record && record->state == TaskState::Complete) completeTaskCount.Set(completeTaskCount.Value() + 1);
    }
}

void TaskUIMgr::UpdateTaskItemDatas() {
    _data->hasActiveTask = !_showTaskIdLst.empty();
    // With nothing to show the rows keep their old contents, so a reader must check hasActiveTask
    // before using them.
    if (!_data->hasActiveTask) return;
    for (int i = 0; i < GameConst::taskMaxCount; ++i) {
        TaskItemData& row = _data->taskItemDatas[i];
        const TaskConfig* config = _showTaskIdLst.HasIndex(i) ? GetTaskConfigById(_showTaskIdLst[i]) : nullptr;
        if (config) {
            SetTaskItemData(_showTaskIdLst[i], row, *config);
        } else {
            // Only the id marks the row empty; its other fields stay as they were.
            row.taskId = -1;
        }
    }
}

void TaskUIMgr::SetTaskItemData(int taskId, TaskItemData& row, const TaskConfig& config) {
    // A task that is done shows what its record holds: in another world its attribute may start again from 0.
    const TaskSaveData* record = GetTaskSaveDataById(taskId);
    // With a target of 10, a record done at 12 and a live attribute back at 0, the row shows 12
    // and stays Complete, because the state below is judged from this same value.
    const bool done = record && record->state != TaskState::Accept;
    const double value = done ? record->curValue : GetTaskCurValue(config);
    row.curNum = value;
    row.taskState = CheckTaskState(value, config);
    row.taskId = taskId;
    row.targetNum = config.targetValue;
    row.taskNameId = config.nameId;
    row.awardItemId = config.awardItem1;
    row.awardCount = config.awardNum1;
    // A task on kWholeKind names no single building, so its text takes the target alone; the
    // others take the name first and then the target.
    if (config.buildId == AttributeMgr::kWholeKind) {
        row.taskDes = ILocal::Format(Text(config.desId), {ToText(config.targetValue)});
        return;
    }
    std::string name;
    if (config.buildType == BuildType::ParkingLot) {
        // Building ids count from 0 and the shown numbers from 1, so building 0 reads as 1.
        name = ILocal::Format(Text(kParkingLotName), {std::to_string(config.buildId + 1)});
    } else if (config.buildType == BuildType::Farm) {
        const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(config.buildId);
        if (farm) name = Text(farm->farmNameId);
    }
    row.taskDes = ILocal::Format(Text(config.desId), {name, ToText(config.targetValue)});
}

double TaskUIMgr::GetTaskCurValue(const TaskConfig& config) const {
    return AttributeMgr::Instance().GetAttributeValue(AttrId(config));
}

TaskState TaskUIMgr::CheckTaskState(double value, const TaskConfig& config) const {
    // The cast is there only because the getter is not const; the record is just read.
    const TaskSaveData* record = const_cast<TaskUIMgr*>(this)->GetTaskSaveDataById(config.id);
    if (record && record->state == TaskState::Awarded) {
        Log::Error("该任务已经完成！");
        return TaskState::Awarded;
    }
    // Reaching the target exactly counts as done, the same bound that TaskUICtrl::TaskHandler
    // uses.
    return value >= config.targetValue ? TaskState::Complete : TaskState::Accept;
}

void TaskUIMgr::RestoreWorkValues() const {
    if (!_taskSaveDataDic) return;
    AttributeMgr& attributes = AttributeMgr::Instance();
    for (const int id : _showTaskIdLst) {
        const Ptr<const TaskSaveData> record = _taskSaveDataDic->Find(id);
        // Done tasks are passed over since their rows read the record and not the attribute, and a
        // count of 0 has nothing to put back.
        if (!record || record->state != TaskState::Accept || record->curValue == 0) continue;
        const TaskConfig* config = GetTaskConfigById(id);
        if (config && config->taskType == TaskType::Work)
            attributes.ChangeAttributeValue(AttrId(*config), record->curValue);
    }
}

// Accepts only a task on show. Called again for a task already done, it stores the new value and
// saves once more.
void TaskUIMgr::OnTaskComplete(int taskId, double value) {
    if (!_showTaskIdLst.Contains(taskId)) {
        Log::Error("显示的任务中没有找到该任务Id，taskId为：{}", taskId);
        return;
    }
    TaskSaveData* record = GetTaskSaveDataById(taskId);
    if (!record) return;
    record->state = TaskState::Complete;
    record->curValue = value;
    RefreshCompleteTaskCount();
    // Written at once, so that a task done is still done if the run ends before another save.
    SaveData();
}

// The pointer leads into _taskConfigs, which is filled in the constructor and not changed
// afterwards, so it stays good as long as this object.
const TaskConfig* TaskUIMgr::GetTaskConfigById(int taskId) const {
    if (!_taskConfigs.HasIndex(taskId)) {
        Log::Error("任务Id超过索引，taskId为：{}", taskId);
        return nullptr;
    }
    return &_taskConfigs[taskId];
}

// Gives the record itself, not a copy: a change through the pointer is what SaveData later writes.
// It is null before InitTaskStates or for an unknown id, and must not be kept across another
// InitTaskStates, which replaces the records.
TaskSaveData* TaskUIMgr::GetTaskSaveDataById(int taskId) {
    if (!_taskSaveDataDic) {
        Log::Error("任务存档数据为空！");
        return nullptr;
    }
    const Ptr<TaskSaveData> record = _taskSaveDataDic->Find(taskId);
    if (!record) {
        Log::Error("任务Id超过索引，taskId为：{}", taskId);
        return nullptr;
    }
    return &*record;
}

TaskState TaskUIMgr::GetTaskStateById(int taskId) {
    const TaskSaveData* record = GetTaskSaveDataById(taskId);
    return record ? record->state : TaskState::None;
}

// This is the live list, and UpdateShowTaskIds replaces its contents. A caller whose loop can set
// that off must go through a copy.
const List<int>& TaskUIMgr::GetShowTaskIdLst() const {
    // Every task claimed is no fault; a list never made is.
    if (!hasShowList_) Log::Error("显示任务Id列表没有初始化 或 没有任务！");
    return _showTaskIdLst;
}

void TaskUIMgr::UpdateTaskCurValue(int taskId, double value) {
    if (TaskSaveData* record = GetTaskSaveDataById(taskId)) record->curValue = value;
}

void TaskUIMgr::SaveData() const {
    // Before the records are loaded nothing is written, so an early call can't overwrite what is
    // stored.
    if (_taskSaveDataDic) SaveFile::Save(SaveKey::taskSaveDatasKey, *_taskSaveDataDic);
}

Vec3 TaskUIMgr::helicopterSpawnPoint() {
    return FindPoint(_helicopterSpawnPoint, NodeName::HelicopterSpawnPoint);
}

Vec3 TaskUIMgr::helicopterExitPoint() {
    return FindPoint(_helicopterExitPoint, NodeName::HelicopterExitPoint);
}

Vec3 TaskUIMgr::helicopterStationPoint() {
    return FindPoint(_helicopterStationPoint, NodeName::HelicopterStationPoint);
}

}  // namespace fm
