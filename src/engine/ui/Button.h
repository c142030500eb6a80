#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

/// Acts on a click on any graphic of its node or below it. It takes touches also when it is not interactable.
class Button : public Component, public PointerHandler {
public:
    static void Describe(Schema& schema);

    /// Raised after the method that the template bound with `onClick="..."`.
    Event<> onClick;

    // How all of it looks while pressed, and while not interactable. By default nothing changes.
    Color pressedTint = kWhite;
    float pressedScale = 1;
    Color disabledTint = kWhite;
    bool disabledGrey = false;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    /// The look that its state calls for.
    Color Tint() const;
    bool IsGrey() const { return disabledGrey && !interactable_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

    /// Calls the template's method and then raises `onClick`, interactable or not.
    void RaiseClick();
    /// The template's method, for a subclass that handles clicks in its own way.
    const Binding& BoundClick() const { return boundClick_; }

private:
    void Release();

    Binding boundClick_;
    bool interactable_ = true;
    bool pressed_ = false;
    std::optional<Vec3> scaleBeforePress_;
};

}  // namespace fm
