// The main screen's tip of the main task, and its button.

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskRewardLogic.h"
#include "screens/main/tasks/TaskTipUIPanel.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "screens/main/tasks/TaskUIPanel.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr float kTipSlideSeconds = 0.5f;
constexpr Color kClaimableBar = Color::FromHex(0x30FD05);
constexpr Color kUnderWayBar = Color::FromHex(0xFDA805);
constexpr const char* kRewardAdTag = "main_task";

}  // namespace

// Fields are registered as optional, so the methods below test each part for null before they
// touch it.
void UIMainMenuPanel::DescribeTasks(Schema& schema) {
    schema.OptionalField("taskTipObj", &UIMainMenuPanel::taskTipObj);
    schema.OptionalField("taskAnchor", &UIMainMenuPanel::taskAnchor);
    schema.OptionalField("taskTipDes", &UIMainMenuPanel::taskTipDes);
    schema.OptionalField("taskTipProgress", &UIMainMenuPanel::taskTipProgress);
    schema.OptionalField("taskAwardImg", &UIMainMenuPanel::taskAwardImg);
    schema.OptionalField("taskNoAwardImg", &UIMainMenuPanel::taskNoAwardImg);
    schema.OptionalField("taskBtnBgTrans", &UIMainMenuPanel::taskBtnBgTrans);
    schema.OptionalField("taskPanelLogic", &UIMainMenuPanel::taskPanelLogic);
    schema.Method("BtnTaskTip", &UIMainMenuPanel::BtnTaskTip);
}

// Two flags give the tip's state: `shown` is whether its node is active, `taskTipShown` whether it
// is meant to be in. Active with the flag off means a slide out is still running, or the node was
// active before any slide in.
void UIMainMenuPanel::UpdateTaskTipProgress() {
    if (!taskTipObj || !taskAnchor) return;
    const Ref<RectTransform> tip = taskTipObj->Get<RectTransform>();
    const Ref<RectTransform> anchor = taskAnchor->Get<RectTransform>();
    if (!tip || !anchor) return;
    const Vec2 rest = anchor->AnchoredPosition();
    // One tip width to the left of the anchor: with the anchor at x 20 and a tip 300 wide, the tip
    // slides between -280 and 20.
    const Vec2 away = rest - Vec2{tip->Width(), 0};
    const TaskMgr& tasks = TaskMgr::Instance();
    const bool shown = taskTipObj->IsActive();

    // `taskTipShown` keeps its value here; the `!shown` test further down still brings the tip
    // back with a slide if a task turns up later.
    if (tasks.CompeleAll()) {
        taskTipSlide.Kill();
        taskTipObj->SetActive(false);
        return;
    }
    // A claimable task shows the tip even when ShowTip() says no.
    const bool claimable = tasks.CanGetCur();
    if (!claimable && !tasks.ShowTip()) {
        if (!shown) return;
        if (!taskTipShown) {
            // A slide out under way is left to end: the tip redraws at every change of the coins.
            if (!taskTipSlide.IsPlaying()) taskTipObj->SetActive(false);
            return;
        }
        // Cleared before the slide starts, so that calls during its half second take the branch
        // above and don't start it again.
        taskTipShown = false;
        taskTipSlide.Kill();
        taskTipSlide = Sequence::Create(this)
                           .Append(Tween::AnchoredMove(tip, away, kTipSlideSeconds).SetEase(Ease::Linear))
                           .AppendCallback([this] {
                               if (taskTipObj) taskTipObj->SetActive(false);
                           });
        return;
    }
    if (taskTipDes) taskTipDes->SetContent(tasks.ShowDes());
    if (taskTipProgress) {
        taskTipProgress->color = claimable ? kClaimableBar : kUnderWayBar;
        taskTipProgress->fillAmount = std::clamp(tasks.GetProgress(), 0.0f, 1.0f);
    }
    if (taskAwardImg) taskAwardImg->SetActive(claimable);
    if (taskNoAwardImg) taskNoAwardImg->SetActive(!claimable);
    // True for a hidden tip and for one on its way out. The slide out is killed first, or its
    // callback would deactivate the tip just shown. A tip already in is only redrawn, without a
    // new slide.
    if (!shown || !taskTipShown) {
        taskTipShown = true;
        taskTipSlide.Kill();
        tip->SetAnchoredPosition(away);
        taskTipObj->SetActive(true);
        taskTipSlide =
            Sequence::Create(this).Append(Tween::AnchoredMove(tip, rest, kTipSlideSeconds).SetEase(Ease::Linear));
    }
}

void UIMainMenuPanel::ShowTaskComplete() {
    if (TaskUIMgr::Instance().completeTaskCount.Value() >= 1 && TaskMgr::Instance().CanGetCur()) {
        VoUIPage::ShowPage<TaskTipUIPanel>(PageData(true));
    }
}

void UIMainMenuPanel::BtnTaskTip() {
    TaskMgr& tasks = TaskMgr::Instance();
    if (tasks.CompeleAll()) return;
    if (!tasks.CanGetCur()) {
        tasks.GetAction();
        return;
    }
    const Ref<TaskRewardLogic> reward = taskRewardLogic;
    if (!reward) return;
    // The type and amount are read now, while the finished task is still current. The callback
    // completes that task first, because both redraws after it are to show the state that follows.
    reward->Open(tasks.getAwardType(), tasks.GetRewardNumCur(), kRewardAdTag, ItemGetType::Task, [this] {
        TaskMgr::Instance().CompleteCur();
        UpdateTaskTipProgress();
        if (const Ref<TaskUIPanel> page = VoUIPage::GetPage<TaskUIPanel>()) page->UpdateBtnState();
    });
}

}  // namespace fm
