#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/Session.h"

namespace fm {

class ScriptedPlatform;
struct RenderStats;

/// How a driver starts the game, and what it lets the game do by itself.
struct DriverOptions {
    EngineOptions engine{.clock = DateTime::FromDate(2026, 1, 5, 9)};
    std::string scene{Session::kBootScene};
    /// Goes before the name of each picture that is not an absolute path.
    std::string shotPrefix;
    /// Makes `shot` fail, after it has drawn, when a text does not fit.
    bool strictText = false;
    /// Lets the subscription's offer open at the first start of a run, as it does for a player. Without it the offer
    /// counts as given, so that scripts meet the main screen bare.
    bool startOffer = false;
    /// Lets the opening tutorial run on a fresh save, as for a new player. Without it every start is that of a player
    /// who has been through it and passed the name page by, so that scripts meet the main screen bare.
    bool tutorial = false;
    /// Lets the side tutorials come at their levels, as they do with `tutorial`, in a game started past the opening.
    bool sideTutorials = false;
};

/// The answer to a command.
struct Reply {
    /// Empty if the command worked.
    std::string error;
    /// All of the answer, on one line.
    std::string json;
};

/// How a command has asked the process to end.
struct Ending {
    bool killed = false;
    /// Set when the script is to go on in a new process, with the clock at this time.
    std::optional<DateTime> restartAt;
};

/// The real game with scripted input and a scripted clock. docs/driver.md lists the commands.
class Driver {
public:
    /// Opens the save, but does not boot the game.
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Carries out one command, as a script line, and gives its answer.
    Reply Run(std::string_view line);

    /// Loads the first scene unless that is done. All that runs frames does this first.
    void Boot();
    /// Boots into this scene, or replaces the one that is there.
    void LoadScene(const std::string& scene);
    /// Makes sure that there is a frame to look at.
    void Settle();
    /// Keeps the game from booting, for a run that only shows assets.
    void SkipBoot() { booted_ = true; }
    /// Lets the opening tutorial run, as the option does; only before the boot.
    void LetTutorialRun();
    /// Lets the side tutorials come at their levels, as the option does; only before the boot.
    void LetSideTutorialsRun();
    /// As `--dev` does: the developer tools come with the game.
    void BringDeveloperTools();
    /// Whether the game itself was started, and not a scene or a stage.
    bool RunsGame() const { return session_.HasBooted() && options_.scene == Session::kBootScene; }

    /// Runs one frame of the game, 1/30 s.
    void RunFrame();
    /// Called after each frame that the driver runs, with the seconds that its step took; for measuring.
    void WatchFrames(std::function<void(double seconds)> watch) { watchFrames_ = std::move(watch); }
    /// Runs frames for that much game time.
    void RunSeconds(double seconds);
    /// Asks before each frame, and tells whether it came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Leaves the game, moves the clock either way, and comes back.
    void StayAway(double seconds);

    /// Writes the frame to a PNG, and gives its path.
    std::string Shoot(const std::string& file);
    /// What drawing the last picture cost.
    RenderStats LastShotStats() const;

    /// Quits the game, unless it is killed. The process is its owner's to end.
    void End(Ending ending = {});
    /// How a command has asked the process to end, if it has.
    const std::optional<Ending>& GetEnding() const { return ending_; }

    const DriverOptions& Options() const { return options_; }
    Engine& GetEngine() { return session_.GetEngine(); }
    ScriptedPlatform& GetPlatform() { return *platform_; }
    /// For what plays by itself, so that it takes no numbers from the game.
    Random& GetRandom() { return random_; }

private:
    struct Darkroom;

    DriverOptions options_;
    Session session_;
    ScriptedPlatform* platform_ = nullptr;
    std::unique_ptr<Darkroom> darkroom_;
    Random random_;
    bool booted_ = false;
    std::optional<Ending> ending_;
    std::function<void(double seconds)> watchFrames_;
};

}  // namespace fm
