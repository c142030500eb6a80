/*
 * Turns pointer events into handler calls, with sound and a press animation, in one of two modes.
 * In auto mode a press fires from `OnUpdate` through `Repeat`, again and again at shrinking
 * intervals, until release or disabling; otherwise a click fires once. Guide handlers run even
 * while the button is not interactable. The modes share `isAutoClick`, and `isPress`, `timer` and
 * `count` carry a held press from frame to frame.
 */
#include "foundation/ui/widgets/MyButton.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/widgets/ButtonInfo.h"

namespace fm {
namespace {

constexpr float kPressedScale = 0.9f;

}  // namespace

Ref<ButtonInfo> MyButton::buttonInfo() {
    // Looked up on first need, and again at each call while there is none.
    if (!_buttonInfo) _buttonInfo = node->Get<ButtonInfo>();
    return _buttonInfo;
}

void MyButton::SetInteractable(bool isOn) {
    Button::SetInteractable(isOn);
    const Ref<ButtonInfo> info = buttonInfo();
    // It may be set up before it is first active, and so before it has looked for its image.
    if (!_buttonImg) _buttonImg = node->Get<Image>();
    // The face changes only if both sprites are set, so a button cannot get stuck on one of them.
    if (!_buttonImg || !info || !info->selectImg || !info->unSelectImg) return;
    _buttonImg->SetSprite(isOn ? info->selectImg : info->unSelectImg);
}

void MyButton::AddBtnEvent(const Action& handler, bool isAuto, bool isGuide) {
    // The mode belongs to the button, not the handler: the last call decides it for all handlers
    // added before.
    isAutoClick = isAuto;
    if (!isAuto || isGuide) {
        AddBtnClickEvent(handler);
    } else {
        AddBtnDownEvent(handler);
    }
    if (!isGuide) return;
    if (isAuto) {
        AddBtnGuideDownEvent(handler);
    } else {
        AddBtnGuideClickEvent(handler);
    }
}

void MyButton::Add(Event<>& handlers, List<Action>& listed, const Action& handler) {
    handlers.Add(handler);
    if (!listed.Contains(handler)) listed.push_back(handler);
}

void MyButton::Remove(Event<>& handlers, const List<Action>& listed, const Action& handler) {
    // The listing is kept, as the event may still hold a second copy of the handler, which another
    // call can then remove.
    if (listed.Contains(handler)) handlers.Remove(handler);
}

void MyButton::RemoveBtnDownEvent(const Action& handler) {
    Remove(onBtnDownEvent, btnDownHandlers, handler);
    Remove(onBtnGuideDownEvent, btnGuideDownHandlers, handler);
}

void MyButton::RemoveBtnClickEvent(const Action& handler) {
    Remove(onBtnClickEvent, btnClickHandlers, handler);
    Remove(onBtnGuideClickEvent, btnGuideClickHandlers, handler);
}

void MyButton::RemoveAllClickEvent() {
    isAutoClick = false;
    // A handler added twice is listed once, and must not stay behind.
    for (auto [handlers, listed] : {std::pair{&onBtnDownEvent, &btnDownHandlers},
                                    {&onBtnClickEvent, &btnClickHandlers},
                                    {&onBtnGuideDownEvent, &btnGuideDownHandlers},
                                    {&onBtnGuideClickEvent, &btnGuideClickHandlers}}) {
        // Only listed handlers go; any put on the events directly stay.
        for (const Action& handler : *listed) {
            while (handlers->Contains(handler)) handlers->Remove(handler);
        }
    }
}

void MyButton::OnBtnDown() {
    // When not interactable, it goes on only if there are guide listeners, and then only those are
    // raised below.
    if (!isAutoClick || (!IsInteractable() && !onBtnGuideDownEvent.HasListeners())) return;
    BtnClickAudio();
    if (IsInteractable()) onBtnDownEvent.Raise();
    onBtnGuideDownEvent.Raise();
}

void MyButton::OnBtnClick() {
    if (isAutoClick || (!IsInteractable() && !onBtnGuideClickEvent.HasListeners())) return;
    BtnClickAudio();
    if (IsInteractable()) {
        BoundClick()();
        onBtnClickEvent.Raise();
    }
    onBtnGuideClickEvent.Raise();
}

void MyButton::BtnClickAudio() {
    const Ref<ButtonInfo> info = buttonInfo();
    if (isClickAudioOn && info) AudioController::Instance().SoundPlay(info->audioName, info->volume, true);
}

void MyButton::playClickAni(float duration) {
    if (!isClickAnimOn || !node) return;
    // Ends a running tween first, so that it cannot go on writing the scale that is set next.
    m_twer.Finish();
    node->SetLocalScale(orgScale);
    m_twer = Tween::Scale(node, clickScale, duration);
}

void MyButton::resetClickAni(float duration) {
    if (!isClickAnimOn || !node) return;
    m_twer.Finish();
    if (node->LocalScale() != orgScale) m_twer = Tween::Scale(node, orgScale, duration);
}

void MyButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (isAutoClick && !isPress) {
        isPress = true;
        // With no time left, the next `OnUpdate` fires at once.
        timer = 0;
        // `OnPointerUp` takes a `count` still at `pressStart` to mean that `Repeat` has not run.
        count = pressStart;
    } else if (IsInteractable()) {
        playClickAni();
    }
}

void MyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // A tap too quick for any frame to see still counts once.
    const bool hasNotFired = isPress && count == pressStart;
    isPress = false;
    if (hasNotFired) OnBtnDown();
    resetClickAni();
}

void MyButton::OnPointerClick(const PointerEvent&) {
    // The base class is not called; `OnBtnClick` raises the bound click itself, after its own
    // checks.
    OnBtnClick();
}

void MyButton::OnCreate() {
    Button::OnCreate();
    // Taken once. The press animation returns to this scale, undoing any that is set on the node
    // later.
    orgScale = node->LocalScale();
    clickScale = orgScale * kPressedScale;
    _buttonImg = node->Get<Image>();
}

void MyButton::OnUpdate() {
    if (!isPress || !isAutoClick) return;
    timer -= Time::Delta();
    if (timer <= 0) Repeat();
}

void MyButton::Repeat() {
    OnBtnDown();
    // If `pressStart` were 0.5, `pressLess` 0.8 and `pressLvUpTime` 0.1, the waits would be 0.4,
    // 0.32, 0.256 and so on, down to 0.1.
    timer = count = std::max(count * pressLess, pressLvUpTime);

    // Half the wait is for shrinking and half for growing back, so both fit in before the next
    // repeat: 0.2 s each at most for a wait of 0.4.
    const float duration = std::min(count * 0.5f, kPressSeconds);
    if (IsInteractable()) playClickAni(duration);
    // A reset still pending from the last repeat would cut this one's shrinking short.
    disposable.Cancel();
    disposable = Timer::After(this, duration, [this, duration] { resetClickAni(duration); });
}

void MyButton::OnDisable() {
    disposable.Cancel();
    resetClickAni();
    // A press cut off by disabling must not go on repeating once the button is enabled again, nor
    // fire on a late release.
    isPress = false;
    Button::OnDisable();
}

void MyButton::OnDestroy() {
    RemoveAllClickEvent();
    Button::OnDestroy();
}

}  // namespace fm
