/*
 * Turns pointer events into a pressed look and clicks. A press saves the node's scale before
 * changing it, and Release puts it back, whether the press ends by pointer up, by disabling or by
 * SetInteractable(false).
 */
#include "engine/ui/Button.h"

#include "engine/scene/Schema.h"

namespace fm {

void Button::Describe(Schema& schema) {
    schema.Field("onClick", &Button::boundClick_);
    schema.Field("interactable", &Button::interactable_);
    schema.Field("pressedTint", &Button::pressedTint);
    schema.Field("pressedScale", &Button::pressedScale);
    schema.Field("disabledTint", &Button::disabledTint);
    schema.Field("disabledGrey", &Button::disabledGrey);
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) Release();
}

Color Button::Tint() const {
    if (!interactable_) return disabledTint;
    return pressed_ ? pressedTint : kWhite;
}

void Button::OnPointerDown(const PointerEvent&) {
    // A second pointer during a press must not save the already changed scale as the original.
    if (!interactable_ || pressed_) return;
    pressed_ = true;
    if (pressedScale == 1) return;
    scaleBeforePress_ = node->LocalScale();
    node->SetLocalScale(*scaleBeforePress_ * pressedScale);
}

void Button::OnPointerUp(const PointerEvent&) {
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_) RaiseClick();
}

void Button::OnDisable() {
    Release();
}

void Button::RaiseClick() {
    // The bound handler runs before the listeners of onClick.
    boundClick_();
    onClick.Raise();
}

// Does no harm without a press. With scale 2 and pressedScale 0.5, a node still at 1 returns to 2,
// while one moved to 1.5 stays there.
void Button::Release() {
    pressed_ = false;
    // A scale that something else has set during the press is left alone.
    if (scaleBeforePress_ && node->LocalScale() == *scaleBeforePress_ * pressedScale) {
        node->SetLocalScale(*scaleBeforePress_);
    }
    scaleBeforePress_.reset();
}

}  // namespace fm
