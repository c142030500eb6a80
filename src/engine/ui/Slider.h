#pragma once

#include <string_view>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

class RectTransform;

/// A value between two ends, shown from left to right. Without a handle it is a bar, which takes no touches.
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Schema& schema);

    /// Stretched over the value's share of its parent; if its image is a filled one, filled that far instead.
    Ref<RectTransform> fill;
    /// Anchored at the value's place across its parent.
    Ref<RectTransform> handle;
    bool interactable = true;
    bool wholeNumbers = false;

    /// Also when code changes the value.
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Keeps it within the range.
    void SetValue(float value);
    /// The value's place in the range, from 0 to 1.
    float Fraction() const;

    bool HandlesPresses() const override { return interactable && handle; }
    bool HandlesDrags() const override { return HandlesPresses(); }
    void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

protected:
    void OnEnable() override { Show(); }

private:
    void MoveTo(Vec2 pixels);
    void Show();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace fm
