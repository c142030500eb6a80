#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

/// A spot of the developer's overlay: held for five seconds it pours coins into the balance, a huge amount each
/// frame, until it is let go. `HiddenUI` hides every page, and shows them again, for clean pictures of the farm.
class BackDoor : public Component, public PointerHandler {
public:
    static void Describe(Schema& schema);

    static constexpr double kCoins = 1e252;
    /// Once the hold has passed `max_t` by this much, coins come each time the hold passes it again.
    static constexpr float kStep = 0.02f;

    /// It is being pressed.
    bool isStart = false;
    /// The hold before coins come, in seconds.
    float max_t = 5;
    float _t = 0;

    /// Every page goes invisible, or comes back, with the double-income coin of the main screen.
    void HiddenUI();
    void OnFrameRate() {}

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
};

}  // namespace fm
