#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/System.h"
#include "engine/input/Contact.h"
#include "engine/input/Input.h"

namespace fm {

/// The state behind `InputFeed` and `Input`. It turns reports into a frame's input before any hook of that frame runs.
class InputSystem final : public System {
public:
    InputSystem() : System(Phase::Platform) {}

    void Step() override;
    void OnPause(bool paused) override;

private:
    friend class Input;
    friend class InputFeed;

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// A finger that the platform reports by its id; one that goes down while no other is down also moves the pointer.
    struct Finger {
        Contact contact;
        std::int64_t id = 0;
        bool drivesPointer = false;
    };

    /// What counts for one frame only.
    struct Impulses {
        float wheel = 0;
        Keys keysDown;
        std::vector<Keystroke> keystrokes;
    };

    Finger* FindFinger(std::int64_t id);

    Contact pointer_;
    std::array<Finger, Input::kMaxTouches> fingers_;
    List<Touch> touches_;
    Impulses reported_;
    Impulses shown_;
    Keys keysHeld_;
    std::string composition_;
    std::optional<Rect> textEntry_;
};

}  // namespace fm
