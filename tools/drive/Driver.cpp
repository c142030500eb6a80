/*
 * Turns a script line into work on the game and one line of JSON in reply. Run hands the line to
 * RunCommand, which gets the driver to act on, and turns what is thrown into a failed reply.
 * Whatever needs frames goes through RunFrame, which boots the game if need be and steps the
 * engine by a fixed 1/30 s. The flag booted_ divides a run in two: start options can change before
 * it is set and are refused after.
 */
#include "drive/Driver.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "drive/Commands.h"
#include "drive/Probe.h"
#include "drive/ScriptedPlatform.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "host/render/OffscreenContext.h"
#include "host/render/Renderer.h"

namespace fm {
namespace {

constexpr int kFramesPerSecond = 30;
/// Keeps the driver's numbers apart from the game's.
constexpr std::uint64_t kSeedSalt = 0xD21'7E2;

// Rounds to whole frames, but gives any positive time at least one: 2.5 s is 75 frames, 0.01 s is
// 1, and zero or less is 0.
std::int64_t FramesIn(double seconds) {
    return seconds > 0 ? std::max<std::int64_t>(1, ToInt64(std::round(seconds * kFramesPerSecond))) : 0;
}

// An indent of -1 keeps the JSON on one line. Bytes that are not valid UTF-8 are replaced, since
// the default handler would throw while the reply is being written.
std::string OneLine(const Answer& answer) {
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

Reply Failure(const std::string& error) {
    return {error, OneLine({{"ok", false}, {"error", error}})};
}

}  // namespace

// The renderer is declared after the context, so it is built second and destroyed first, while the
// context still exists.
struct Driver::Darkroom {
    OffscreenContext context;
    Renderer renderer;
};

Driver::Driver(DriverOptions options)
    : options_(std::move(options)), session_(options_.engine), random_(options_.engine.seed ^ kSeedSalt) {
    // The host takes ownership of the platform; platform_ only points at it, and has to be read
    // before the move empties the pointer.
    auto platform = std::make_unique<ScriptedPlatform>();
    platform_ = platform.get();
    PlatformHost::Install(std::move(platform));
}

// Defined here because Darkroom is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

Reply Driver::Run(std::string_view line) {
    try {
        Answer answer{{"ok", true}};
        RunCommand(*this, Arguments(line), answer);
        // A command that reports more than its failure sets these itself.
        if (answer["ok"] == false) return {answer.value("error", "failed"), OneLine(answer)};
        return {"", OneLine(answer)};
    } catch (const Fault& fault) {
        // Handlers are tried from the top, so these two stand before the general one. They also
        // report the script line; other exceptions just become the answer.
        ReportFault(fault, line);
        return Failure(fault.what());
    } catch (const AssetError& error) {
        ReportFault(error, line);
        return Failure(error.what());
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

void Driver::Boot() {
    // Asked before booted_, so that running a frame after the game has quit fails too, and not
    // just a first boot.
    if (GetEngine().HasQuit()) throw CommandError("the game has quit");
    if (booted_) return;
    Probe::PrepareStart(options_.startOffer, options_.tutorial, options_.sideTutorials);
    session_.Boot(options_.scene);
    // Set only once the session has booted: if that throws, the next command tries again.
    booted_ = true;
    Probe::Attach();
}

void Driver::LetTutorialRun() {
    if (booted_) throw CommandError("the game has started; \"tutorial\" goes before the first command that boots it");
    options_.tutorial = true;
}

void Driver::BringDeveloperTools() {
    if (booted_) throw CommandError("the game has started; \"dev\" goes before the first command that boots it");
    options_.engine.developer = true;
    // The session was built from the options in the constructor, so its engine has to be told as
    // well.
    session_.GetEngine().SetDeveloper(true);
}

void Driver::LetSideTutorialsRun() {
    if (booted_) {
        throw CommandError("the game has started; \"sidetutorials\" goes before the first command that boots it");
    }
    options_.sideTutorials = true;
}

void Driver::LoadScene(const std::string& scene) {
    if (GetEngine().HasQuit()) throw CommandError("the game has quit");
    if (!Scenes::Exists(scene)) throw CommandError("there is no scene \"" + scene + "\"");
    session_.Boot(scene);
    // RunsGame compares this name with the boot scene, so it has to follow what is really loaded.
    options_.scene = scene;
    booted_ = true;
    RunFrame();
}

void Driver::Settle() {
    Boot();
    if (Time::Frame() == 0) RunFrame();
}

void Driver::RunFrame() {
    Boot();
    if (!watchFrames_) return GetEngine().Step(1.0 / kFramesPerSecond);
    const auto start = std::chrono::steady_clock::now();
    GetEngine().Step(1.0 / kFramesPerSecond);
    watchFrames_(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Driver::RunSeconds(double seconds) {
    Boot();
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    Settle();
    // The condition is asked once more after the last frame: 0.1 s gives 3 frames and up to 4
    // looks, and 0 s gives one look and no frame.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::StayAway(double seconds) {
    Settle();
    Engine& engine = GetEngine();
    engine.SetFocused(false);
    engine.SetPaused(true);
    // Time ahead is skipped by the engine; a negative time sets the clock back instead, so -3600
    // returns an hour earlier.
    if (seconds >= 0) {
        engine.Skip(seconds);
    } else {
        engine.SetClock(Time::Now().AddSeconds(seconds));
    }
    engine.SetPaused(false);
    engine.SetFocused(true);
    RunFrame();
}

std::string Driver::Shoot(const std::string& file) {
    Settle();
    // The prefix is joined as plain text, without a separator: "out/" and "a.png" give
    // "out/a.png", but "out" gives "outa.png".
    const std::filesystem::path path = file.starts_with('/') ? file : options_.shotPrefix + file;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Made for the first picture and kept for later ones, so a run without pictures needs no
    // rendering context.
    if (!darkroom_) darkroom_ = std::make_unique<Darkroom>();
    WritePng(darkroom_->renderer.Capture(BuildDrawList()), path);
    return path;
}

RenderStats Driver::LastShotStats() const {
    return darkroom_ ? darkroom_->renderer.Stats() : RenderStats{};
}

void Driver::End(Ending ending) {
    ending_ = ending;
    if (!ending.killed) GetEngine().Quit();
}

}  // namespace fm
