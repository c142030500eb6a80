#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "foundation/ui/CellBase.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/tasks/TaskUIData.h"

namespace fm {

class Image;
class MyButton;
class MyText;
class Slider;
class TaskUIPanel;

/// A row of the task list: its name, what it asks, its progress and reward, and its claim button once it is done.
class TaskItem : public CellBase {
public:
    static void Describe(Schema&) {}

    /// Finds its parts and binds the claim button.
    void Build(TaskUIPanel& page);
    void Refresh(const TaskItemData& data);
    void OnGetBtnClick();

    TaskItemData _data;
    Ref<MyButton> getBtn;
    Ref<Node> cantGetBtn;
    Ref<MyText> nameTxt, desTxt, awardNumTxt, taskProgressTxt;
    Ref<Image> awardIconImg;
    Ref<Node> taskAcceptImg, taskCompleteImg;
    Ref<Slider> taskProgressBg;

private:
    TaskUIPanel* page_ = nullptr;
};

/// The task page: the main task at the top, with its claim or jump, and below it the listed tasks, at most three.
class TaskUIPanel : public VoUIPage {
public:
    static constexpr float kTweenTime = 0.2f;
    /// How far a claimed row slides away, and from how far below the new last row comes.
    static constexpr float kClaimSlide = 300;
    static constexpr float kComeFrom = 100;

    TaskUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void Hide() override;
    /// The main task's section.
    void UpdateBtnState();
    /// The claim's animation: the row slides away, those below move up and it comes back last.
    void CompleteTween(TaskItem& row);
    void BtnBuyLand();

    bool isTween = false;
    float tweenTime = kTweenTime;

private:
    Ref<MyButton> backBtn, btnBuyLand;
    Ref<Node> content, noTaskTip, hiddenNode, mainTaskComplete;
    Ref<MyText> titleTxt, unlockNext, unlockReward, buyDes, progressNum;
    Ref<Image> btnBuyLandIma, taskState, mainAwardIcon;
    Ref<Slider> mainProgress;
    List<Ref<TaskItem>> items;
    List<Vec3> btnPos;
    Sequence sequence;
};

}  // namespace fm
