#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

/// Turns the presses on its node into events, for code that is no handler itself.
class PointerTrigger : public Component, public PointerHandler {
public:
    static void Describe(Schema& schema);

    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onClick;

    Event<const PointerEvent&>& On(PointerKind kind);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Binding boundDown_;
    Binding boundUp_;
    Binding boundClick_;
};

}  // namespace fm
