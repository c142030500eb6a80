#pragma once

#include <chrono>

#include "host/render/Renderer.h"
#include "host/window/WindowInput.h"

namespace fm {

class Engine;
class Window;

/// Runs an engine in a window in real time, and sleeps between frames. From its making, SIGINT and SIGTERM close the
/// game in good order.
class GameLoop {
public:
    GameLoop(Window& window, Engine& engine);

    /// Returns when the game has quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvents();
    void SetMinimised(bool minimised);
    void RunFrame();
    void SleepUntilNextFrame();
    double TakeElapsedSeconds();

    Window& window_;
    Engine& engine_;
    Renderer renderer_;
    WindowInput input_;
    Clock::time_point lastStep_;
    Clock::time_point nextFrame_;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace fm
