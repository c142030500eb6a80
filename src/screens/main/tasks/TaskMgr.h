#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace fm {

/// The chain of main tasks, taken one at a time in the order of their table: raise a farm's price level, build a
/// farm, reach a world. The current one is shown in the main screen's task tip and at the top of the task list; its
/// button jumps to the target while it is under way and opens the reward once it is met. The chain goes on across
/// worlds and ends for good after its last task.
class TaskMgr : public Singleton<TaskMgr> {
public:
    static constexpr const char* kCurrentKey = "Game_MainTaskCurNew1";
    static constexpr const char* kStateKey = "Game_MainTaskCurStateNew1";
    static constexpr const char* kHaveKey = "Game_MainTaskCurHaveNew1";
    static constexpr int kInProgress = 0;
    static constexpr int kClaimable = 1;

    /// Index of the current task, from 0; the table's length once the chain is complete.
    int currentTask = 0;
    int currentState = kInProgress;
    /// Progress towards the task's `need`.
    int currentHave = 0;

    /// Progress of the main task of that kind and building: a price level, a farm built (1), a world reached. Reports
    /// for any other task are ignored.
    void Get(int taskType, int buildId, int num);
    bool CompeleAll() const;
    /// Whether the current main task can be claimed.
    bool CanGetCur() const;
    /// Claims the current task and moves on to the next, which may be met already.
    void CompleteCur();
    /// Reports what the new current task's target already has.
    void InitState();
    /// The task's description, and the tip's shorter text.
    std::string GetDesCur() const;
    std::string ShowDes() const;
    /// From 0 to 1, or beyond for the tasks that compare the coins with a price.
    float GetProgress() const;
    std::string GetProgressDes() const;
    /// The text id of the task list's button: collect, or the way to the target.
    std::string GetBuyDes() const;
    /// The tip shows once the progress has reached the task's threshold, and while it cannot be claimed.
    bool ShowTip() const;
    int GetRewardNumCur() const;
    int getAwardType() const;
    /// Jumps to the task's target: the farm window, the building spot, or the world map.
    void GetAction() const;
    /// The coins have changed: the tasks whose progress is the balance redraw the tip.
    void UpdateMainTaskTip() const;
    /// Refreshes the main menu's task marker.
    void UpdateTaskMain() const;
    void Save() const;
    /// Reads the stored chain again.
    void Load();

private:
    friend Singleton;
    TaskMgr();

    static void RedrawTip();
};

}  // namespace fm
