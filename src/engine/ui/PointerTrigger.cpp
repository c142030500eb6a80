/*
 * Passes each pointer hook on twice, first to the binding named in the schema and then to the
 * listeners of the public event, which also get the event's data.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/scene/Schema.h"

namespace fm {

void PointerTrigger::Describe(Schema& schema) {
    schema.Field("onDown", &PointerTrigger::boundDown_);
    schema.Field("onUp", &PointerTrigger::boundUp_);
    schema.Field("onClick", &PointerTrigger::boundClick_);
}

Event<const PointerEvent&>& PointerTrigger::On(PointerKind kind) {
    if (kind == PointerKind::Down) return onDown;
    // Whatever is neither `Down` nor `Up` falls to `onClick`.
    return kind == PointerKind::Up ? onUp : onClick;
}

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
    boundDown_();
    onDown.Raise(event);
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    boundUp_();
    onUp.Raise(event);
}

void PointerTrigger::OnPointerClick(const PointerEvent& event) {
    boundClick_();
    onClick.Raise(event);
}

}  // namespace fm
