/*
 * Polls events, then steps and draws one frame or, while minimised, waits for an event. A closed
 * window, a signal or the engine's own quit ends the loop, and the engine is told to quit unless
 * it already has. `lastStep_` measures the time given to the engine, while `nextFrame_` sets the
 * pace.
 */
#include "host/window/GameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "host/window/Window.h"

namespace fm {
namespace {

/// How soon a signal is noticed while the window is minimised.
constexpr int kIdleMilliseconds = 200;

std::atomic<bool> signalled = false;

// Only sets a flag, since little else may be done in a signal handler; `Run` looks at it between
// frames.
void NoteSignal(int /*signal*/) {
    signalled = true;
}

}  // namespace

GameLoop::GameLoop(Window& window, Engine& engine) : window_(window), engine_(engine), input_(window) {
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
}

void GameLoop::Run() {
    window_.Show();
    lastStep_ = nextFrame_ = Clock::now();
    for (HandleEvents(); !closed_ && !signalled && !engine_.HasQuit(); HandleEvents()) {
        if (minimised_) {
            // Given no event to fill, SDL leaves what arrives in its queue, where `HandleEvents`
            // then finds it.
            SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        } else {
            RunFrame();
            SleepUntilNextFrame();
        }
    }
    if (!engine_.HasQuit()) engine_.Quit();
}

void GameLoop::HandleEvents() {
    for (SDL_Event event; !engine_.HasQuit() && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            closed_ = true;
        } else if (event.type != SDL_WINDOWEVENT) {
            input_.Feed(event);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            SetMinimised(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            SetMinimised(false);
        }
    }
}

void GameLoop::SetMinimised(bool minimised) {
    // A window can be maximised without having been minimised, so a report that changes nothing is
    // dropped here.
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) {
        engine_.SetFocused(false);
        engine_.SetPaused(true);
    } else {
        // This also restarts the measuring of time, so that the next `Step` does not get the whole
        // minimised spell as one frame.
        engine_.Skip(TakeElapsedSeconds());
        engine_.SetPaused(false);
        engine_.SetFocused(true);
    }
}

void GameLoop::RunFrame() {
    engine_.SetScreenSize(window_.PixelSize());
    engine_.Step(TakeElapsedSeconds());
    if (engine_.HasQuit()) return;

    input_.SyncTextEntry();
    Contain("drawing", [this] { renderer_.Draw(BuildDrawList()); });
    window_.Present();
}

// Counts from the last deadline, not from the moment of waking. With frames of 16 ms and a
// deadline at 100, waking at 102 still gives 116 as the next; after a stall until 150, the next is
// 150.
void GameLoop::SleepUntilNextFrame() {
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Time::kFrame));
    // Frames lost to a stall are not made up for.
    nextFrame_ = std::max(nextFrame_ + frame, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

double GameLoop::TakeElapsedSeconds() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastStep_, now)).count();
}

}  // namespace fm
