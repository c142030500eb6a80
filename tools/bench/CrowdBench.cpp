#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/EndOfWorld.h"
#include "bench/Measure.h"
#include "bench/OwnProcess.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"

namespace fm {
namespace {

using namespace bench;

/// Below what the cars alone keep on the map.
constexpr int kHalfCrowd = 150;
constexpr int kLevelUps = 5;
/// Half a minute of the game: short enough that a crowd without the train keeps its size.
constexpr int kSampleFrames = 900;

struct FrameFigures {
    double median = 0;
    double p99 = 0;
    int customers = 0;
};

/// Times frames of the running game, without drawing. The train, if it comes, is called between two frames.
FrameFigures MeasureFrames(Driver& driver, bool withTrain) {
    std::vector<double> frames;
    frames.reserve(kSampleFrames);
    long long customers = 0;
    for (int i = 0; i < kSampleFrames; ++i) {
        if (withTrain) CallTrain();
        frames.push_back(MillisecondsOf([&] { driver.RunFrame(); }));
        customers += Customers();
    }
    std::sort(frames.begin(), frames.end());
    return {frames[frames.size() / 2], frames[frames.size() * 99 / 100], static_cast<int>(customers / kSampleFrames)};
}

struct LevelUpFigures {
    double eventMs = 0;
    double frameMs = 0;
    bool happened = false;
};

/// A car-park level-up as its page asks for it, and the frame after it, in which the mesh is rebuilt.
LevelUpFigures MeasureLevelUp(Driver& driver) {
    const int before = ParkingLotMgr::Instance().GetParkingLotInfo()->parkLv;
    const double eventMs = MillisecondsOf([] { ParkingLotUIEvent::onLvUpBtnClick.Raise(); });
    const double frameMs = MillisecondsOf([&] {
        driver.RunFrame();
        benchmark::DoNotOptimize(NavMesh::CanWalk({}, {}));
    });
    // A second of play between two, as a player would take.
    driver.RunSeconds(1);
    return {eventMs, frameMs, ParkingLotMgr::Instance().GetParkingLotInfo()->parkLv == before + 1};
}

/// The real game at the end of the last world: the frames at about 150 customers and at twice as many (at least 300),
/// and car-park level-ups that rebuild the navigation mesh, while the car park has levels left.
void GameFrameOfTheCrowdHere(benchmark::State& state) {
    Driver driver(EndOfWorldOptions());
    Put(driver, "ready");
    ExpectSound(driver);
    FillTo(driver, kHalfCrowd, false);
    const FrameFigures half = MeasureFrames(driver, false);
    FillTo(driver, std::max(kCrowd, 2 * half.customers), true);
    const FrameFigures crowd = MeasureFrames(driver, true);

    Put(driver, "grant coins 1e30");
    std::vector<LevelUpFigures> levelUps;
    for (int i = 0; i < kLevelUps; ++i) {
        levelUps.push_back(MeasureLevelUp(driver));
        if (!levelUps.back().happened) {
            levelUps.pop_back();
            break;
        }
    }
    const auto slowest = std::max_element(levelUps.begin(), levelUps.end(), [](const auto& a, const auto& b) {
        return a.eventMs + a.frameMs < b.eventMs + b.frameMs;
    });

    state.counters["customers"] = crowd.customers;
    state.counters["frameMedianMs"] = crowd.median;
    state.counters["frameP99Ms"] = crowd.p99;
    state.counters["halfCustomers"] = half.customers;
    state.counters["halfFrameMedianMs"] = half.median;
    state.counters["halfFrameP99Ms"] = half.p99;
    state.counters["costRatioOfTwice"] = crowd.median / half.median;
    // The raise builds the new lot and opens its page; the frame after it rebuilds the mesh.
    if (slowest != levelUps.end()) {
        state.counters["levelUpMs"] = slowest->eventMs + slowest->frameMs;
        state.counters["levelUpEventMs"] = slowest->eventMs;
        state.counters["levelUpFrameMs"] = slowest->frameMs;
    }
    state.counters["levelUps"] = static_cast<double>(levelUps.size());
    ExpectSound(driver);
    driver.End({.killed = true});
}
[[maybe_unused]] const auto* const kGameFrameOfTheCrowd =
    bench::BenchmarkInOwnProcess("GameFrameOfTheCrowd", GameFrameOfTheCrowdHere);

}  // namespace
}  // namespace fm
