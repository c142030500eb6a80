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
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kDoneText = "221";
constexpr const char* kNewText = "222";
/// The main menu's task button, where the note of a task done flies to.
constexpr const char* kTaskButton = "taskBtn";

/// A window of the main screen or another page is up, with its own text where the note would rest.
bool AWindowIsUp(const VoUIPage* self) {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->isOpen()) return true;
    for (const Ref<VoUIPage>& page : VoUIPage::allPages()) {
        if (page && page.Get() != self && page->type != UIType::Fixed && page->isActive()) return true;
    }
    return false;
}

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
    waiting.Cancel();
    sequence.Kill();
    if (!tipContent || !tipContentRect) return;
    PutAway();
    // Over a window the note would lie across its text, so it keeps out of sight while one is up, also one that opens
    // while it shows, and drops in afresh once the window has gone.
    const auto keepClear = [this, done] {
        const bool windowUp = AWindowIsUp(this);
        if (windowUp && dropped) PutAway();
        if (!windowUp && !dropped) DropIn(done);
    };
    keepClear();
    waiting = Timer::EachFrame(this, keepClear);
}

void TaskTipUIPanel::PutAway() {
    dropped = false;
    disposable.Cancel();
    sequence.Kill();
    tipContent->alpha = 0;
    tipContentRect->SetAnchoredPosition({0, kHiddenY});
}

void TaskTipUIPanel::DropIn(bool done) {
    dropped = true;
    sequence = Sequence::Create(this)
                   .Append(Tween::Fade(tipContent, 1, kInSeconds))
                   .Join(Tween::AnchoredMove(tipContentRect, {0, kShownY}, kInSeconds).SetEase(Ease::OutBack));
    disposable = Timer::After(this, kShownSeconds, [this, done] {
        waiting.Cancel();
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
    waiting.Cancel();
    sequence.Kill();
    VoUIPage::Hide();
}

void TaskTipUIPanel::UIOnDestroy() {
    disposable.Cancel();
    waiting.Cancel();
    sequence.Kill();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
