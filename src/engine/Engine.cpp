/*
 * Keeps the one running engine, its systems and its clocks, and drives them frame by frame. Step
 * advances the clocks and then goes through the phases; in each one the scene graph runs first and
 * the matching systems follow in the order they were installed. Systems reach the engine through
 * Current and are handed out through slots that the destructor clears. Quit ends the scene but
 * leaves the systems alive until the engine is destroyed.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneGraph.h"

namespace fm {
namespace {

Engine* current = nullptr;

}  // namespace

Owner Owner::WholeRun() {
    return &Engine::Current();
}

// The engine owns the system, while the slot is a borrowed pointer that must outlive the engine,
// because the destructor writes null through it. The place in the list sets both the stepping
// order and, reversed, the order of destruction.
void InstallSystem(std::unique_ptr<System> system, System*& slot) {
    Engine& engine = Engine::Current();
    slot = system.get();
    engine.systems_.push_back({std::move(system), &slot});
}

// The inverted seed gives decoration its own random stream, so drawing for looks does not shift
// the game's numbers. Seed 1, for example, becomes 0xFFFFFFFFFFFFFFFE.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      gameRandom_(options_.seed),
      decorationRandom_(~options_.seed),
      delta_(Time::kFrame) {
    if (current) throw Fault("an engine is already running");
    // Must precede the SceneGraph below, because InstallSystem finds the engine through Current.
    current = this;
    ResetFaultCount();
    Log::ResetErrorCount();
    RegisterEngineComponents();
    // Made first and so destroyed last: other systems may hold nodes until they go.
    SystemOf<SceneGraph>();
}

Engine::~Engine() {
    // Nodes go while every system still stands, since their teardown may call on any of them.
    SystemOf<SceneGraph>().DestroyEverything();
    while (!systems_.empty()) {
        // Taken off the list before it is destroyed, so a system installed by a destructor lands
        // safely at the back and the loop still reaches it.
        Installed last = std::move(systems_.back());
        systems_.pop_back();
        // The slot keeps pointing at the system while its destructor runs and is cleared only
        // afterwards.
        last.system.reset();
        *last.slot = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw Fault("no engine is running");
    return *current;
}

template <class Callback>
void Engine::ForEachSystem(Callback callback) {
    // By index, because a system may be made while the others run.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        // Refers to the system itself and not to its list entry, so it stays valid when an
        // installation makes the vector move its entries.
        System& system = *systems_[i].system;
        Contain([&] { return system.DebugName(); }, [&] { callback(system); });
    }
}

// Game time advances by the clamped delta and real time by the full amount. After a stall of 10
// seconds elapsed_ grows by at most kLongestFrame, while real_ grows by 10. Phases run in the
// order of their enum values, and systems with Phase::None are not stepped.
void Engine::Step(double seconds) {
    if (hasQuit_) return;
    delta_ = std::clamp(static_cast<float>(seconds), 0.0f, Time::kLongestFrame);
    elapsed_ += delta_;
    real_ += seconds;
    ++frame_;
    for (int phase = 0; phase < static_cast<int>(Phase::None); ++phase) RunPhase(static_cast<Phase>(phase));
}

void Engine::RunPhase(Phase phase) {
    SystemOf<SceneGraph>().Run(phase);
    ForEachSystem([phase](System& system) {
        if (system.GetPhase() == phase) system.Step();
    });
}

// Leaves delta_, elapsed_ and frame_ alone, so the game does not see a jump, while anything
// measured by real_ does.
void Engine::Skip(double seconds) {
    real_ += seconds;
}

void Engine::SetFocused(bool focused) {
    if (focused_ == focused || hasQuit_) return;
    focused_ = focused;
    SystemOf<SceneGraph>().AnnounceFocus(focused);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused || hasQuit_) return;
    paused_ = paused;
    SystemOf<SceneGraph>().AnnouncePause(paused);
    ForEachSystem([paused](System& system) { system.OnPause(paused); });
}

// Focus and pause must change before hasQuit_ is set, because both setters do nothing afterwards.
// The flag then goes up before the announcements, so a component that calls Quit in response
// returns at once. Systems hear of it last, when the nodes are gone.
void Engine::Quit() {
    if (hasQuit_) return;
    SetFocused(false);
    SetPaused(true);
    hasQuit_ = true;
    SceneGraph& scene = SystemOf<SceneGraph>();
    scene.AnnounceQuit();
    scene.DestroyEverything();
    ForEachSystem([](System& system) { system.OnQuit(); });
}

void Engine::SetClock(DateTime now) {
    options_.clock = now;
    // Marks where counting starts: with real_ at 120 now and 150 later, 30 seconds have passed on
    // the new clock.
    clockSetAt_ = real_;
}

}  // namespace fm
