#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class TaskUIMgr;
struct TaskConfig;

/// The task list of one world: it follows the shown tasks' attributes, marks them done, pays their claims and opens
/// the page. Made afresh for each world by the roster of the features' screens.
class TaskUICtrl : public Object {
public:
    /// How long after a task is done its subscription goes, outside the attribute's own notification.
    static constexpr float kUnsubscribeDelay = 0.1f;

    TaskUICtrl();
    ~TaskUICtrl() override;

    void Init();
    void InitListener();
    void RemoveListener();
    /// Follows the attribute of every shown task not yet followed.
    void UpdateTaskListener();
    void TaskHandler(double value, const TaskConfig& config);
    void OnTaskComplete(int taskId, double value);
    void OnGetTaskAward(int taskId, Vec3 position);
    void CheckNeedRefreshHelicopter();
    void OnTaskUIPanelClose();
    void ShowUI();
    void UpdateTaskUIData();
    void OnCloseGame();
    /// Lets a tap on the helicopter open the list.
    void AddHelicopterClickBoxListener();

private:
    void OnHelicopterTap();

    TaskUIMgr& _mgr;
    List<int> _preShowTaskIds;
    int _completeTaskCount = 0;
    bool needRefreshHelicopter = false;
    List<Subscription> unsubscribes_;
    bool closed_ = false;
};

}  // namespace fm
