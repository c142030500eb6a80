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
    if (!_buttonInfo) _buttonInfo = node->Get<ButtonInfo>();
    return _buttonInfo;
}

void MyButton::SetInteractable(bool isOn) {
    Button::SetInteractable(isOn);
    const Ref<ButtonInfo> info = buttonInfo();
    if (!info || !info->selectImg || !info->unSelectImg) return;
    if (const Ref<Image> face = node->Get<Image>()) face->SetSprite(isOn ? info->selectImg : info->unSelectImg);
}

void MyButton::AddBtnEvent(const Action& handler, bool isAuto, bool isGuide) {
    isAutoClick = isAuto;
    (!isAuto || isGuide ? onBtnClickEvent : onBtnDownEvent).Add(handler);
    if (isGuide) (isAuto ? onBtnGuideDownEvent : onBtnGuideClickEvent).Add(handler);
}

void MyButton::RemoveBtnDownEvent(const Action& handler) {
    onBtnDownEvent.Remove(handler);
    onBtnGuideDownEvent.Remove(handler);
}

void MyButton::RemoveBtnClickEvent(const Action& handler) {
    onBtnClickEvent.Remove(handler);
    onBtnGuideClickEvent.Remove(handler);
}

void MyButton::RemoveAllClickEvent() {
    isAutoClick = false;
    onBtnDownEvent.Clear();
    onBtnClickEvent.Clear();
    onBtnGuideDownEvent.Clear();
    onBtnGuideClickEvent.Clear();
}

void MyButton::OnBtnDown() {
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
        timer = 0;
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
    OnBtnClick();
}

void MyButton::OnCreate() {
    Button::OnCreate();
    orgScale = node->LocalScale();
    clickScale = orgScale * kPressedScale;
}

void MyButton::OnUpdate() {
    if (!isPress || !isAutoClick) return;
    timer -= Time::Delta();
    if (timer <= 0) Repeat();
}

void MyButton::Repeat() {
    timer = count = std::max(count * pressLess, pressLvUpTime);
    OnBtnDown();

    const float duration = std::min(count * 0.5f, kPressSeconds);
    if (IsInteractable()) playClickAni(duration);
    disposable.Cancel();
    disposable = Timer::After(this, duration, [this, duration] { resetClickAni(duration); });
}

void MyButton::OnDisable() {
    disposable.Cancel();
    resetClickAni();
    isPress = false;
    Button::OnDisable();
}

void MyButton::OnDestroy() {
    RemoveAllClickEvent();
    Button::OnDestroy();
}

}  // namespace fm
