#pragma once

#include <deque>

#include "engine/core/Math.h"

namespace fm {

/// The mouse or one finger. It queues what the host reports and shows at most one press or release a frame.
class Contact {
public:
    void Press(Vec2 at);
    void Move(Vec2 at);
    void Release(Vec2 at);
    void Cancel();
    /// Whether the latest report left it pressed, whatever this frame shows.
    bool IsReportedDown() const { return reported_.down; }

    /// Moves on to the next frame.
    void Advance();

    Vec2 Position() const { return shown_.position; }
    Vec2 Delta() const { return WentDown() ? Vec2{} : shown_.position - previous_.position; }
    bool IsHeld() const { return shown_.down; }
    bool WentDown() const { return shown_.down && !previous_.down; }
    bool WentUp() const { return !shown_.down && previous_.down; }
    bool WasCancelled() const { return WentUp() && shown_.cancelled; }

private:
    /// Where the contact is, and whether it is down, at one moment.
    struct Sample {
        Vec2 position;
        bool down = false;
        bool cancelled = false;
    };

    void Report(Sample sample);

    std::deque<Sample> queue_;
    Sample reported_;
    Sample shown_;
    Sample previous_;
};

}  // namespace fm
