/*
 * Adds a lasting state to a button and keeps two optional nodes in step with it; `SetOn` tells
 * listeners, while `SetOnWithoutNotice` does not.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Schema.h"

namespace fm {

void Toggle::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("on", &Toggle::on_);
    schema.OptionalField("whenOn", &Toggle::whenOn);
    schema.OptionalField("whenOff", &Toggle::whenOff);
    schema.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotice(on);
    onValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
    on_ = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetOn(!on_);
    // Raised after the change, so click listeners already read the new state.
    RaiseClick();
}

}  // namespace fm
