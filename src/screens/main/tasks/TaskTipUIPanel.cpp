#include "screens/main/tasks/TaskTipUIPanel.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectMgr.h"
#include "screens/main/menu/MainMenuUIPanel.h"

namespace fm {
namespace {

constexpr const char* kDoneText = "221";
constexpr const char* kNewText = "222";
/// The main menu's task button, where the note of a task done flies to.
constexpr const char* kTaskButton = "taskBtn";

}  // namespace

TaskTipUIPanel::TaskTipUIPanel() : VoUIPage(UIType::PopUp, UIMode::NoNeedBack, UICollider::WithBg) {
    uiPath = GamePath::TaskTipUIPanel;
    needShowAnim = false;
    needHideAnim = false;
}

void TaskTipUIPanel::Awake(Ref<Node>) {
    tipTxt = Find<MyText>("tipTxt");
    if (const Ref<Node> image = Find("taskCompleteImg")) taskCompleteImg = image;
    if (const Ref<Node> image = Find("newTaskImg")) newTaskImg = image;
    if (const Ref<Node> content = Find("tipContent")) {
        tipContent = content->Get<AlphaGroup>();
        tipContentRect = content->Get<RectTransform>();
    }
}

void TaskTipUIPanel::Active() {
    VoUIPage::Active();
    const bool done = _data().Text() != "0";
    if (tipTxt) tipTxt->SetText(done ? kDoneText : kNewText);
    if (taskCompleteImg) taskCompleteImg->SetActive(done);
    if (newTaskImg) newTaskImg->SetActive(!done);
    disposable.Cancel();
    sequence.Kill();
    if (!tipContent || !tipContentRect) return;
    tipContent->alpha = 0;
    tipContentRect->SetAnchoredPosition({0, kHiddenY});
    sequence = Sequence::Create(this)
                   .Append(Tween::Fade(tipContent, 1, kInSeconds))
                   .Join(Tween::AnchoredMove(tipContentRect, {0, kShownY}, kInSeconds).SetEase(Ease::OutBack));
    disposable = Timer::After(this, kShownSeconds, [this, done] {
        sequence.Kill();
        sequence = Sequence::Create(this)
                       .Append(Tween::Fade(tipContent, 0, kInSeconds))
                       .Join(Tween::AnchoredMove(tipContentRect, {0, kHiddenY}, kInSeconds).SetEase(Ease::InBack))
                       .AppendCallback([this] { Hide(); });
        if (!done) return;
        const Ref<EffectMgr> effects = EffectMgr::Current();
        const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>();
        const Ref<Node> button = menu && menu->gameObject ? menu->gameObject->Descendant(kTaskButton) : nullptr;
        if (effects && tipTxt && button) effects->ShowFly(tipTxt->node->Position(), button->Position());
    });
}

void TaskTipUIPanel::Hide() {
    disposable.Cancel();
    sequence.Kill();
    VoUIPage::Hide();
}

void TaskTipUIPanel::UIOnDestroy() {
    disposable.Cancel();
    sequence.Kill();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
