/*
 * Draws the task page: a list of claimable rows, filled from TaskUIData, and a part for the main
 * task, filled from TaskMgr. Awake gathers the widgets and each row's resting place, and Active
 * redraws both parts from the current data. A claim starts in a row, is raised as an event for the
 * controller to pay, and then returns to the page, which slides the row out and brings it back at
 * the bottom. While that runs, isTween turns further claims away.
 */
#include "screens/main/tasks/TaskUIPanel.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIEvent.h"
#include "state/IGame.h"

namespace fm {
namespace {

// TaskUICtrl.cpp pays by the same two ids, so a change here has to be made there as well.
constexpr int kCoinAward = 1;
constexpr int kGemAward = 2;
/// The last of the rows, which a claimed row comes back as.
constexpr int kLastRow = 2;

/// Shows a sprite of a list of the sprite holder, when the list has it. The icons keep the template's size: their
/// pictures are drawn far larger than they show.
void ShowSprite(const Ref<Image>& image, const List<Sprite>& sprites, int index) {
    if (!image || !sprites.HasIndex(index)) return;
    image->SetSprite(sprites[index]);
}

}  // namespace

// A row.

void TaskItem::Build(TaskUIPanel& page) {
    page_ = &page;
    getBtn = Find<MyButton>("getBtn");
    cantGetBtn = Find("cantGetBtn");
    nameTxt = Find<MyText>("nameTxt");
    desTxt = Find<MyText>("desTxt");
    awardNumTxt = Find<MyText>("awardNumTxt");
    taskProgressTxt = Find<MyText>("taskProgressTxt");
    awardIconImg = Find<Image>("awardIconImg");
    taskAcceptImg = Find("taskAcceptImg");
    taskCompleteImg = Find("taskCompleteImg");
    taskProgressBg = Find<Slider>("taskProgressBg");
    if (getBtn) AddUIEventListener(getBtn, {this, &TaskItem::OnGetBtnClick});
    // Until the first Refresh the row shows its claim button and not the other one.
    SetShown(getBtn, true);
    SetShown(cantGetBtn, false);
}

void TaskItem::Refresh(const TaskItemData& data) {
    _data = data;
    const TaskState state = data.taskState;
    // Accept and Complete each bring up one of the two buttons; Awarded brings up neither, only
    // the completed picture.
    SetShown(cantGetBtn, state == TaskState::Accept);
    SetShown(getBtn, state == TaskState::Complete);
    SetShown(taskAcceptImg, state == TaskState::Accept);
    SetShown(taskCompleteImg, state == TaskState::Complete || state == TaskState::Awarded);
    if (const Ref<SpriteMgr> sprites = SpriteMgr::Current()) {
        // Coins use picture 0 and gems picture 1. With another award id the row keeps the icon it
        // had, which matters because rows are reused for new tasks.
        if (data.awardItemId == kCoinAward) ShowSprite(awardIconImg, sprites->coinType, 0);
        if (data.awardItemId == kGemAward) ShowSprite(awardIconImg, sprites->coinType, 1);
    }
    if (nameTxt) nameTxt->SetText(data.taskNameId);
    if (desTxt) desTxt->SetContent(data.taskDes);
    if (awardNumTxt) awardNumTxt->SetContent(UnitUtils::GetRewardString(data.awardCount));
    // Keeps the text within 0 and the target: 12 of 10 reads as 10 of 10, and -1 as 0.
    const float shown = static_cast<float>(std::min(std::max(data.curNum, 0.0), data.targetNum));
    if (taskProgressTxt) taskProgressTxt->SetContent(ToText(shown) + "/" + ToText(data.targetNum));
    if (taskProgressBg) {
        // A target of 0 gives an empty bar instead of a division by zero.
        taskProgressBg->SetValue(data.targetNum > 0 ? static_cast<float>(data.curNum / data.targetNum) : 0.0f);
    }
}

void TaskItem::OnGetBtnClick() {
    // A negative id is an empty row. The isTween check must come before the event: otherwise a
    // second claim would be paid while CompleteTween refused to move its row.
    if (_data.taskId < 0 || !page_ || page_->isTween) return;
    // Raised before the animation, so that a listener answering at once has renewed the data by
    // the time CompleteTween redraws. The position is where the award's flight starts.
    TaskUIEvent::onGetTaskAward.Raise(_data.taskId, getBtn ? getBtn->node->Position() : Vec3(0));
    page_->CompleteTween(*this);
}

// The page.

TaskUIPanel::TaskUIPanel() : VoUIPage(UIType::Normal, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::TaskUIPanel;
}

void TaskUIPanel::Awake(Ref<Node>) {
    backBtn = Find<MyButton>("backBtn");
    content = Find("content");
    noTaskTip = Find("noTaskTip");
    titleTxt = Find<MyText>("titleTxt");
    unlockNext = Find<MyText>("unlockNext");
    unlockReward = Find<MyText>("unlockReward");
    buyDes = Find<MyText>("buyDes");
    progressNum = Find<MyText>("progressNum");
    btnBuyLand = Find<MyButton>("btnBuyLand");
    btnBuyLandIma = Find<Image>("btnBuyLandIma");
    taskState = Find<Image>("taskState");
    mainProgress = Find<Slider>("mainProgress");
    hiddenNode = Find("hiddenNode");
    mainTaskComplete = Find("mainTaskComplete");
    mainAwardIcon = Find<Image>("mainAwardIcon");
    // Cleared so that another Awake doesn't list the rows twice.
    items.clear();
    btnPos.clear();
    if (!content) return;
    for (const Ref<Node>& child : content->Children()) {
        Ref<TaskItem> row = child->Get<TaskItem>();
        if (!row) row = child->Add<TaskItem>();
        row->Build(*this);
        items.push_back(row);
        // The places belong to slots and keep their order, while items is reordered by each claim;
        // slot i is where items[i] should rest.
        btnPos.push_back(child->LocalPosition());
    }
}

void TaskUIPanel::InitEventListener() {
    AddUIEventListener(backBtn, {this, &TaskUIPanel::Hide});
    AddUIEventListener(btnBuyLand, {this, &TaskUIPanel::BtnBuyLand});
}

void TaskUIPanel::Active() {
    VoUIPage::Active();
    const Ref<TaskUIData> data = _data().As<TaskUIData>();
    if (data) {
        SetShown(content, data->hasActiveTask);
        SetShown(noTaskTip, !data->hasActiveTask);
        if (data->hasActiveTask && !items.empty()) {
            // All rows go dark first, so one whose task is gone doesn't linger; only rows with a
            // task come back.
            for (const Ref<TaskItem>& row : items) row->node->SetActive(false);
            for (int i = 0; i < data->taskItemDatas.Count(); ++i) {
                const TaskItemData& row = data->taskItemDatas[i];
                if (row.taskId < 0 || !items.HasIndex(i)) continue;
                items[i]->node->SetActive(true);
                items[i]->Refresh(row);
            }
        }
    }
    UpdateBtnState();
}

void TaskUIPanel::UpdateBtnState() {
    if (!gameObject) return;
    const TaskMgr& tasks = TaskMgr::Instance();
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const List<Sprite> none;
    // Without a sprite holder this refers to the empty list, for which ShowSprite does nothing.
    // The list is a named local because the reference has to outlive this line.
    const List<Sprite>& states = sprites ? sprites->taskState : none;
    if (tasks.CompeleAll()) {
        ShowSprite(taskState, states, 1);
        SetShown(mainTaskComplete, true);
        SetShown(hiddenNode, false);
        // Once all main tasks are done there is no current one to describe, so the part below is
        // left alone.
        return;
    }
    if (unlockNext) unlockNext->SetContent(tasks.GetDesCur());
    if (unlockReward) unlockReward->SetContent(UnitUtils::GetRewardString(tasks.GetRewardNumCur()));
    if (sprites) ShowSprite(mainAwardIcon, sprites->coinType, tasks.getAwardType() == kGemAward ? 1 : 0);
    if (buyDes) buyDes->SetText(tasks.GetBuyDes());
    if (mainProgress) mainProgress->SetValue(tasks.GetProgress());
    if (progressNum) progressNum->SetContent(tasks.GetProgressDes());
    ShowSprite(taskState, states, tasks.CanGetCur() ? 1 : 0);
    SetShown(mainTaskComplete, false);
    SetShown(hiddenNode, true);
}

void TaskUIPanel::BtnBuyLand() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnTaskTip();
    Hide();
}

void TaskUIPanel::Hide() {
    // Told before the page hides. Both the back button and BtnBuyLand end up here, so either way
    // out lets the controller show its note of new tasks.
    TaskUIEvent::onTaskUIPanelClose.Raise();
    VoUIPage::Hide();
}

// Moves the claimed row to the end of items and closes the gap. With rows A, B, C and a claim on
// A, the order becomes B, C, A: B and C move to slots 0 and 1 while A slides out and later returns
// in slot 2.
void TaskUIPanel::CompleteTween(TaskItem& row) {
    if (isTween) return;
    const int index = items.IndexOf(Ref<TaskItem>(&row));
    if (index < 0) return;
    isTween = true;
    const Ref<TaskItem> claimed = items[index];
    items.RemoveAt(index);
    sequence.Kill();
    sequence = Sequence::Create(this);
    for (int i = 0; i < items.Count(); ++i) {
        sequence.Join(Tween::LocalMoveY(items[i]->node, btnPos[i].y, tweenTime).SetEase(Ease::Linear));
    }
    // Has to come before Active, which pairs data row i with items[i]: the renewed data has
    // already closed up, and the rows must match it.
    items.push_back(claimed);
    Active();
    // The claimed row shows again for its way out, as the new last row.
    claimed->node->SetActive(true);
    const Ref<AlphaGroup> fade = claimed->node->Get<AlphaGroup>();
    // The fade is optional; a row without an AlphaGroup only slides.
    if (fade) sequence.Join(Tween::Fade(fade, 0, tweenTime).SetEase(Ease::Linear));
    sequence.Join(Tween::LocalMoveX(claimed->node, claimed->node->LocalPosition().x + kClaimSlide, tweenTime)
                      .SetEase(Ease::Linear));
    sequence.AppendCallback([this, claimed, fade] {
        // Reads the third resting place, so content needs at least three children.
        const Vec3 last = btnPos[kLastRow];
        // This also undoes the sideways slide, as the whole position is set anew; only the height
        // is left to animate.
        claimed->node->SetLocalPosition(last - Vec3{0, kComeFrom, 0});
        Sequence back = Sequence::Create(this);
        if (fade) back.Append(Tween::Fade(fade, 1, tweenTime).SetEase(Ease::Linear));
        back.Join(Tween::LocalMoveY(claimed->node, last.y, tweenTime).SetEase(Ease::Linear));
        back.AppendCallback([this] {
            // Claims open again only now, with the row at rest. The redraw then hides it if no
            // task is left for its slot, as when only two remain.
            isTween = false;
            Active();
        });
    });
}

}  // namespace fm
