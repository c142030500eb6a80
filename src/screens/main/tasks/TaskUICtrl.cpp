#include "screens/main/tasks/TaskUICtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/util/EventUtil.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/tasks/TaskTipUIPanel.h"
#include "screens/main/tasks/TaskUIEvent.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "screens/main/tasks/TaskUIPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"
#include "state/items/AttributeMgr.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kCoinAward = 1;
constexpr int kGemAward = 2;
constexpr float kCompleteVolume = 0.5f;
constexpr float kAwardVolume = 0.6f;
constexpr float kNewTaskVolume = 0.8f;
constexpr float kOpenVolume = 0.5f;

bool PageShown() {
    const Ref<TaskUIPanel> page = VoUIPage::GetPage<TaskUIPanel>();
    return page && page->isActive();
}

}  // namespace

TaskUICtrl::TaskUICtrl() : _mgr(TaskUIMgr::Instance()) {
    _mgr.InitTaskStates();
    // Only the counts of the shown tasks under way come back, and only now, before anything watches them.
    _mgr.RestoreWorkValues();
    _mgr.UpdateTaskItemDatas();
    _preShowTaskIds.clear();
    needRefreshHelicopter = false;
    Init();
}

TaskUICtrl::~TaskUICtrl() {
    if (!closed_) RemoveListener();
}

void TaskUICtrl::Init() {
    InitListener();
    UpdateTaskListener();
    _completeTaskCount = _mgr.completeTaskCount.Value();
}

void TaskUICtrl::InitListener() {
    TaskUIEvent::showTaskUIPanel.Add(this, &TaskUICtrl::ShowUI);
    TaskUIEvent::onGetTaskAward.Add(this, &TaskUICtrl::OnGetTaskAward);
    TaskUIEvent::onTaskUIPanelClose.Add(this, &TaskUICtrl::OnTaskUIPanelClose);
}

void TaskUICtrl::RemoveListener() {
    TaskUIEvent::showTaskUIPanel.Remove(this, &TaskUICtrl::ShowUI);
    TaskUIEvent::onGetTaskAward.Remove(this, &TaskUICtrl::OnGetTaskAward);
    TaskUIEvent::onTaskUIPanelClose.Remove(this, &TaskUICtrl::OnTaskUIPanelClose);
    // The attribute subscriptions end with the world's attribute store, which closes with the world.
    _preShowTaskIds.clear();
    for (Subscription& pending : unsubscribes_) pending.Cancel();
    unsubscribes_.clear();
}

void TaskUICtrl::OnCloseGame() {
    RemoveListener();
    closed_ = true;
    _mgr.SaveData();
}

void TaskUICtrl::UpdateTaskListener() {
    // A task met already is announced as it is subscribed, and that renews the list: so a copy is read.
    const List<int> shown = _mgr.GetShowTaskIdLst();
    for (const int id : shown) {
        if (_preShowTaskIds.Contains(id)) continue;
        const TaskConfig* config = _mgr.GetTaskConfigById(id);
        if (!config) {
            Log::Error("没有找到任务配置， taskId为：{}", id);
            continue;
        }
        _preShowTaskIds.push_back(id);
        AttributeMgr::Instance().SubscribeAttr(TaskUIMgr::AttrId(*config), *config, {this, &TaskUICtrl::TaskHandler});
    }
}

void TaskUICtrl::TaskHandler(double value, const TaskConfig& config) {
    TaskSaveData* record = _mgr.GetTaskSaveDataById(config.id);
    // A claimed task is over, even while its subscription lasts.
    if (!record || record->state == TaskState::Awarded) return;
    if (value < config.targetValue) {
        // One that is done keeps what its record holds: in another world its attribute starts again from below.
        if (record->state == TaskState::Accept) record->curValue = value;
    } else {
        // One that is done and still meets its target when a world starts is announced again.
        OnTaskComplete(config.id, value);
        _preShowTaskIds.Remove(config.id);
        const int attrId = TaskUIMgr::AttrId(config);
        const TaskConfig kept = config;
        unsubscribes_.push_back(Timer::After(this, kUnsubscribeDelay, [this, attrId, kept] {
            AttributeMgr::Instance().RemoveAttrSubscribe(attrId, kept, {this, &TaskUICtrl::TaskHandler});
        }));
    }
    if (PageShown()) ShowUI();
}

void TaskUICtrl::OnTaskComplete(int taskId, double value) {
    _mgr.OnTaskComplete(taskId, value);
    _completeTaskCount = _mgr.completeTaskCount.Value();
    VoUIPage::ShowPage<TaskTipUIPanel>(PageData(1));
    AudioController::Instance().SoundPlay(AudioName::TaskComplete, kCompleteVolume);
}

void TaskUICtrl::OnGetTaskAward(int taskId, Vec3 position) {
    TaskSaveData* record = _mgr.GetTaskSaveDataById(taskId);
    const TaskConfig* config = _mgr.GetTaskConfigById(taskId);
    // Only a done task pays, and only once.
    if (!record || !config || record->state != TaskState::Complete) return;
    // Credited and stored at once with the claim below: a flight that paid on landing would leave the reward to the
    // next periodic save, and a crash before it would lose a claimed reward. The flight carries nothing.
    if (config->awardItem1 == kGemAward) {
        PlayerMgr::Instance().AddItem(Item::Gem, config->awardNum1, ItemGetType::Task);
        EffectCtrl::Instance().ShowFlyGemAnim(position, 0, ItemGetType::Task);
    } else if (config->awardItem1 == kCoinAward) {
        PlayerMgr::Instance().AddItem(Item::Coin, config->awardNum1, ItemGetType::Task);
        EffectCtrl::Instance().ShowFlyCoinAnim(position, 0, ItemGetType::Task);
    }
    PlayerMgr::Instance().SaveData();
    if (config->taskType == TaskType::Work) AttributeMgr::Instance().ResetAttributeValue(TaskUIMgr::AttrId(*config));
    record->state = TaskState::Awarded;
    // Stored at once: a claim kept only until the next save would be paid again after a crash.
    _mgr.SaveData();
    _mgr.RefreshCompleteTaskCount();
    AudioController::Instance().SoundPlay(AudioName::GetTaskAward, kAwardVolume);
    KelAnalystic::Analystic("task_finish_new", {{"online_day_num", std::to_string(IGame::AwakeNumber)},
                                                {"task_id", std::to_string(taskId)}});
    KelAnalystic::Analystic("kd_get_item_new",
                            {{"method", "task"},
                             {"item_num", ToText(config->awardNum1)},
                             {"item_left", UnitUtils::ConvertToUnit(PlayerMgr::Instance().GetItemNum(Item::Gem), 2)}});
    _mgr.UpdateShowTaskIds();
    UpdateTaskListener();
    CheckNeedRefreshHelicopter();
    ShowUI();
}

void TaskUICtrl::CheckNeedRefreshHelicopter() {
    const int count = _mgr.completeTaskCount.Value();
    if (count == _completeTaskCount) return;
    needRefreshHelicopter = _completeTaskCount > 0 && count == 0;
    _completeTaskCount = count;
}

void TaskUICtrl::OnTaskUIPanelClose() {
    if (!needRefreshHelicopter) return;
    needRefreshHelicopter = false;
    VoUIPage::ShowPage<TaskTipUIPanel>(PageData(0));
    AudioController::Instance().SoundPlay(AudioName::NewTask, kNewTaskVolume);
}

void TaskUICtrl::ShowUI() {
    _mgr.UpdateShowTaskIds();
    _mgr.UpdateTaskItemDatas();
    VoUIPage::ShowPage<TaskUIPanel>(PageData(static_cast<Object*>(_mgr.GetData())));
}

void TaskUICtrl::UpdateTaskUIData() {
    _mgr.UpdateTaskItemDatas();
}

void TaskUICtrl::AddHelicopterClickBoxListener() {
    const Ref<Node> box = Node::Find(NodeName::HelicopterClickBox);
    if (!box) return;
    EventUtil::Instance().AddTapEvent(box, {this, &TaskUICtrl::OnHelicopterTap});
}

void TaskUICtrl::OnHelicopterTap() {
    ShowUI();
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kOpenVolume);
}

}  // namespace fm
