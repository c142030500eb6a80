#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/EndOfWorld.h"
#include "bench/OwnProcess.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/DrawList.h"
#include "host/audio/OpenAlDevice.h"
#include "host/render/Renderer.h"
#include "host/window/Window.h"
#include "scene/camera/CameraActionMgr.h"

namespace fm {
namespace {

using namespace bench;

constexpr int kStarts = 5;

/// `furrowmint-drive` on a new save, from its start to its answer to `ready`: the boot, the tables, the first world
/// and its first frames. Counted by the wall clock, the program's loading by the system included.
void StartToReady(benchmark::State& state) {
    const std::string driver = ProgramFolder() + "/furrowmint-drive";
    if (!std::filesystem::exists(driver)) return state.SkipWithError(("there is no " + driver).c_str());
    std::vector<double> seconds;
    double peak = 0;
    for (auto _ : state) {
        for (int i = 0; i < kStarts; ++i) {
            const std::filesystem::path save = std::filesystem::temp_directory_path() /
                                               ("furrowmint-start-" + std::to_string(::getpid()) + std::to_string(i));
            const ChildRun run = RunChild({driver, "--save-dir", save}, "ready\n", true);
            std::filesystem::remove_all(save);
            if (run.status != 0 || run.output.find("\"ok\":true") == std::string::npos) {
                return state.SkipWithError("the driver did not get ready");
            }
            seconds.push_back(run.firstLineSeconds);
            peak = std::max(peak, run.peakMiB);
        }
    }
    state.counters["medianSeconds"] = Share(seconds, 0.5);
    state.counters["bestSeconds"] = Share(seconds, 0);
    state.counters["worstSeconds"] = Share(seconds, 1);
    state.counters["peakMiB"] = peak;
}
BENCHMARK(StartToReady)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// Every tenth frame is drawn while the crowd comes, and then every frame for a while, at the widest zoom.
constexpr int kDrawEvery = 10;
constexpr int kDrawnAtTheEnd = 60;

/// The game at the end of the last world with its crowd, in a window as a player has it, with its sound device. The
/// bench starts a virtual display if it has none.
void PeakMemoryInAWindowHere(benchmark::State& state) {
    Window window("Furrowmint");
    Renderer renderer;
    DriverOptions options = EndOfWorldOptions();
    options.engine.screenSize = window.PixelSize();
    Driver driver(options);
    AudioDevice::Install(OpenAudioDevice());
    window.Show();
    const auto drawFrame = [&] {
        renderer.Draw(BuildDrawList());
        window.Present();
    };
    int frame = 0;
    driver.WatchFrames([&](double) {
        if (++frame % kDrawEvery == 0) drawFrame();
    });
    Put(driver, "ready");
    FillTo(driver, kCrowd, true);
    driver.WatchFrames({});
    CameraActionMgr& rig = CameraActionMgr::Instance();
    rig.SetSize(rig.maxSize);
    for (int i = 0; i < kDrawnAtTheEnd; ++i) {
        driver.RunFrame();
        drawFrame();
    }
    state.counters["customers"] = Customers();
    state.counters["width"] = window.PixelSize().x;
    state.counters["height"] = window.PixelSize().y;
    ExpectSound(driver);
    driver.End({.killed = true});
}

/// Sound goes nowhere, and a display is there for the window.
void PrepareWindow() {
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    EnsureDisplay();
}
[[maybe_unused]] const auto* const kPeakMemoryInAWindow =
    BenchmarkInOwnProcess("PeakMemoryInAWindow", PeakMemoryInAWindowHere, {.beforehand = PrepareWindow});

}  // namespace
}  // namespace fm
