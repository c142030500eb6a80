#pragma once

#include "engine/ui/Button.h"

namespace fm {

/// A button that each click turns on or off.
class Toggle : public Button {
public:
    static void Describe(Schema& schema);

    // Shown only while it is on, and only while it is off. Both are optional.
    Ref<Node> whenOn;
    Ref<Node> whenOff;

    /// Also when code changes it.
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetOnWithoutNotice(on_); }

private:
    bool on_ = false;
};

}  // namespace fm
