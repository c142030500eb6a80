#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/EndOfWorld.h"
#include "bench/Measure.h"
#include "bench/OwnProcess.h"
#include "drive/Eyes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "host/render/OffscreenContext.h"
#include "host/render/Renderer.h"
#include "scene/camera/CameraActionMgr.h"

namespace fm {
namespace {

using namespace bench;

constexpr int kWarmUpFrames = 5;
constexpr int kDrawnFrames = 90;
/// Long enough for the view to glide out to its widest.
constexpr double kZoomSeconds = 3;

/// The real game at the end of the last world with its crowd, drawn at 540 x 960 at the widest zoom by the renderer
/// of a machine without a GPU, if that is what this one has. Each frame is the game's step, then the drawing.
void DrawnFrameAtWidestZoomHere(benchmark::State& state) {
    Driver driver(EndOfWorldOptions());
    Put(driver, "ready");
    FillTo(driver, kCrowd, true);
    CameraActionMgr& rig = CameraActionMgr::Instance();
    rig.SetSize(rig.maxSize);
    driver.RunSeconds(kZoomSeconds);

    const OffscreenContext context;
    Renderer renderer;
    std::vector<double> drawn;
    std::vector<double> whole;
    for (int i = 0; i < kWarmUpFrames + kDrawnFrames; ++i) {
        const double step = MillisecondsOf([&] { driver.RunFrame(); });
        const double draw = MillisecondsOf([&] { renderer.DrawOffscreen(BuildDrawList()); });
        if (i < kWarmUpFrames) continue;
        drawn.push_back(draw);
        whole.push_back(step + draw);
    }
    state.counters["customers"] = Customers();
    state.counters["cameraSize"] = Camera::Main()->size;
    state.counters["drawMedianMs"] = Share(drawn, 0.5);
    state.counters["drawWorstMs"] = Share(drawn, 1);
    state.counters["frameMedianMs"] = Share(whole, 0.5);
    state.counters["frameWorstMs"] = Share(whole, 1);
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    ExpectSound(driver);
    driver.End({.killed = true});
}
[[maybe_unused]] const auto* const kDrawnFrameAtWidestZoom =
    bench::BenchmarkInOwnProcess("DrawnFrameAtWidestZoom", DrawnFrameAtWidestZoomHere);

/// What closes a page, and what buys a level on one, by the ends of their paths.
const std::set<std::string_view> kCloseNames = {"btnBack",     "backBtn",      "btnClose",         "closeBtn",
                                                "BtnClose",    "btnCloseIcon", "btnLater",         "btnShut",
                                                "CloseBoxBtn", "btnSkipAd",    "btnCancelPurchase"};
const std::set<std::string_view> kLevelNames = {"btnPrice", "btnOutput", "btnTroops", "lvUpBtn", "rateLvUpBtn"};
constexpr int kLevelTaps = 3;
constexpr double kAfterOpening = 1.5;
constexpr double kAfterTouch = 0.5;
constexpr int kMostCloses = 5;
constexpr double kBotSeconds = 60;

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

List<std::string> ButtonPaths() {
    List<std::string> paths;
    for (const SeenButton& button : ReachableButtons()) {
        if (button.enabled) paths.push_back(button.node->Path());
    }
    return paths;
}

/// The slowest frame of what runs inside it: the game's step, and the step with the drawing after it while there is a
/// renderer to draw with.
class FrameWatch {
public:
    explicit FrameWatch(Driver& driver) {
        driver.WatchFrames([this](double seconds) {
            const double step = seconds * 1000;
            slowest_ = std::max(slowest_, step);
            if (!renderer) return;
            const double draw = MillisecondsOf([this] { renderer->DrawOffscreen(BuildDrawList()); });
            slowestDrawn_ = std::max(slowestDrawn_, step + draw);
        });
    }
    /// The slowest step, and the slowest step and drawing together.
    std::pair<double, double> Take() { return {std::exchange(slowest_, 0), std::exchange(slowestDrawn_, 0)}; }

    Renderer* renderer = nullptr;

private:
    double slowest_ = 0;
    double slowestDrawn_ = 0;
};

/// Taps what looks like a way out until none is left.
void CloseAll(Driver& driver) {
    for (int i = 0; i < kMostCloses; ++i) {
        const List<std::string> paths = ButtonPaths();
        const auto way =
            std::ranges::find_if(paths, [](const std::string& path) { return kCloseNames.contains(NameOf(path)); });
        if (way == paths.end()) return;
        driver.Run("tap " + *way);
        driver.RunSeconds(kAfterTouch);
    }
}

/// In a fresh game at the end of the last world: every button of the main screen and of the world tapped once, so
/// that each of their pages opens for the first time, each level button of those pages tapped a few times, and then a
/// minute of the bot's play. The slowest frame of each, from the touch to a moment after: of the game's step alone,
/// and, but for the bot's play, of the step and its drawing at 540 x 960 by the renderer without a GPU.
void FirstPagesAndLevelsBoughtHere(benchmark::State& state) {
    Driver driver(EndOfWorldOptions());
    StartWithCoinsToSpare(driver);
    driver.RunSeconds(2);
    const OffscreenContext context;
    Renderer renderer;
    FrameWatch watch(driver);
    watch.renderer = &renderer;
    // The main screen has been on view for a while before the player's first touch.
    driver.RunSeconds(1);
    watch.Take();
    driver.RunSeconds(1);
    const double plainDrawn = watch.Take().second;

    std::pair<double, double> opening;
    std::pair<double, double> buying;
    std::string slowestPage;
    int pages = 0;
    int levels = 0;
    for (const std::string& path : ButtonPaths()) {
        if (kCloseNames.contains(NameOf(path)) || !driver.Run("tap " + path).error.empty()) continue;
        driver.RunSeconds(kAfterOpening);
        const auto slowest = watch.Take();
        std::fprintf(stderr, "first opening: %s, %.1f ms drawn, %.1f ms step\n", path.c_str(), slowest.second,
                     slowest.first);
        if (slowest.second > opening.second) {
            opening = slowest;
            slowestPage = path;
        }
        ++pages;
        for (const std::string& button : ButtonPaths()) {
            if (!kLevelNames.contains(NameOf(button))) continue;
            for (int i = 0; i < kLevelTaps; ++i) levels += driver.Run("tap " + button).error.empty();
            driver.RunSeconds(kAfterTouch);
            const auto slowest = watch.Take();
            buying = {std::max(buying.first, slowest.first), std::max(buying.second, slowest.second)};
        }
        CloseAll(driver);
        watch.Take();
    }
    watch.renderer = nullptr;
    Put(driver, "play " + std::to_string(kBotSeconds));
    const double playing = watch.Take().first;

    std::fprintf(stderr, "the slowest first opening: %s, %.1f ms drawn\n", slowestPage.c_str(), opening.second);
    state.counters["buttonsTapped"] = pages;
    state.counters["levelTaps"] = levels;
    state.counters["firstOpeningStepMs"] = opening.first;
    state.counters["firstOpeningMs"] = opening.second;
    state.counters["levelBoughtStepMs"] = buying.first;
    state.counters["levelBoughtMs"] = buying.second;
    state.counters["longestStepMs"] = std::max(opening.first, buying.first);
    state.counters["longestMs"] = std::max(opening.second, buying.second);
    state.counters["slowestPlainDrawnMs"] = plainDrawn;
    state.counters["botPlayLongestStepMs"] = playing;
    ExpectSound(driver);
    driver.End({.killed = true});
}
[[maybe_unused]] const auto* const kFirstPagesAndLevelsBought =
    bench::BenchmarkInOwnProcess("FirstPagesAndLevelsBought", FirstPagesAndLevelsBoughtHere);

}  // namespace
}  // namespace fm
