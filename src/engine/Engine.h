#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"

namespace fm {

/// How the engine is started: where the assets and the save are, the seed, the clock and the screen.
struct EngineOptions {
    /// The folders that hold the assets. An earlier one hides the same path in a later one.
    std::vector<std::string> assetRoots;
    /// Where the save lives; when empty it is kept in memory only.
    std::string saveDir;
    std::uint64_t seed = 1;
    /// A scripted wall clock that starts here and moves with the frames; without one, the machine's clock is used.
    std::optional<DateTime> clock;
    Vec2 screenSize{540, 960};
    /// The system's language, such as "en_US".
    std::string locale = "en_US";
    /// Whether the developer tools exist.
    bool developer = false;
};

/// Owns the scene and every system, and runs the frame. One exists at a time; the host or the driver makes it and
/// tells it what happens outside. The game reaches it through `Time`, `Node`, `Timer` and the like.
class Engine : public Object {
public:
    explicit Engine(EngineOptions options);
    ~Engine() override;

    static Engine& Current();

    /// Runs one frame, `seconds` after the last.
    void Step(double seconds);
    /// Lets time pass with no frame, as while the game is minimised.
    void Skip(double seconds);

    // Each tells the components only of a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Loses focus, pauses and quits, then ends the scene. No frame runs afterwards.
    void Quit();
    bool HasQuit() const { return hasQuit_; }

    void SetScreenSize(Vec2 pixels) { options_.screenSize = pixels; }
    /// Brings the developer tools in or leaves them out, from the next world on.
    void SetDeveloper(bool on) { options_.developer = on; }
    /// Sets the wall clock, which moves with the frames from then on.
    void SetClock(DateTime now);

    const EngineOptions& Options() const { return options_; }

private:
    friend class Random;
    friend class Time;
    friend void InstallSystem(std::unique_ptr<System> system, System*& slot);

    /// A system, and the slot through which the engine hands it out, to be cleared when it goes.
    struct Installed {
        std::unique_ptr<System> system;
        System** slot;
    };

    void RunPhase(Phase phase);
    template <class Callback>
    void ForEachSystem(Callback callback);

    EngineOptions options_;
    std::vector<Installed> systems_;
    Random gameRandom_;
    Random decorationRandom_;
    float delta_;
    double elapsed_ = 0;
    double real_ = 0;
    double clockSetAt_ = 0;
    std::int64_t frame_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool hasQuit_ = false;
};

}  // namespace fm
