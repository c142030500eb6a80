#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWorld = 9;
constexpr int kFarms = 11;
constexpr int kCrowd = 300;
/// Below what the cars alone keep on the map.
constexpr int kHalfCrowd = 150;
constexpr int kTrainRiders = 200;
/// Five below the top, all with the ramp underground, so that five level-ups are left to measure.
constexpr int kParkLevel = 15;
constexpr int kLevelUps = 5;
constexpr int kRateLevel = 30;
constexpr int kChannels = 4;
constexpr int kChannelLevel = 15;
/// Half a minute of the game: short enough that a crowd without the train keeps its size.
constexpr int kSampleFrames = 900;

nlohmann::json Put(Driver& driver, const std::string& line) {
    const Reply reply = driver.Run(line);
    if (!reply.error.empty()) throw std::runtime_error(line + ": " + reply.error);
    return nlohmann::json::parse(reply.json);
}

/// The last world with every farm bought, the car park near its top and every gate lane open.
void StoreRichSave(Driver& driver) {
    nlohmann::json farms = nlohmann::json::array();
    for (int i = 0; i < kFarms; ++i) farms.push_back({{"isBuy", true}});
    nlohmann::json gate{{"channelOpenMap", nlohmann::json::array()}, {"channelLevels", nlohmann::json::array()}};
    for (int i = 0; i < kChannels; ++i) {
        gate["channelOpenMap"].push_back(true);
        gate["channelLevels"].push_back(kChannelLevel);
    }
    Put(driver, "put pref Game_WorldLevel " + std::to_string(kWorld));
    Put(driver, "put save worldLevelKey " + std::to_string(kWorld));
    Put(driver, "put save farmInfoSaveDataKey " + farms.dump());
    Put(driver,
        "put save parkingLotSaveDataKey " + nlohmann::json{{"parkLv", kParkLevel}, {"parkRateLv", kRateLevel}}.dump());
    Put(driver, "put save gateInfoKey " + gate.dump());
}

int Customers() {
    return CustomerMgr::Instance()._customerDicByGUID.Count();
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct FrameFigures {
    double median = 0;
    double p99 = 0;
    int customers = 0;
};

void CallTrain() {
    if (!CarMgr::Instance().hasTrain) GameEvent::doSpawnVipCarEvent.Raise(kTrainRiders);
}

/// Times frames of the running game, without drawing. The train, if it comes, is called between two frames.
FrameFigures MeasureFrames(Driver& driver, bool withTrain) {
    std::vector<double> frames;
    frames.reserve(kSampleFrames);
    long long customers = 0;
    for (int i = 0; i < kSampleFrames; ++i) {
        if (withTrain) CallTrain();
        const Clock::time_point start = Clock::now();
        driver.RunFrame();
        frames.push_back(Milliseconds(Clock::now() - start));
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
    const Clock::time_point start = Clock::now();
    ParkingLotUIEvent::onLvUpBtnClick.Raise();
    const Clock::time_point raised = Clock::now();
    driver.RunFrame();
    benchmark::DoNotOptimize(NavMesh::CanWalk({}, {}));
    const Clock::time_point end = Clock::now();
    // A second of play between two, as a player would take.
    driver.RunSeconds(1);
    return {Milliseconds(raised - start), Milliseconds(end - raised),
            ParkingLotMgr::Instance().GetParkingLotInfo()->parkLv == before + 1};
}

/// Runs the game until at least this many customers are on the map. The cars alone keep about 200 in this world, and
/// the gate sends away those who wait too long, so a larger crowd needs the train, called whenever it is free.
void FillTo(Driver& driver, int count, bool withTrain) {
    const bool filled = driver.RunUntil(
        [&] {
            if (withTrain) CallTrain();
            return Customers() >= count;
        },
        7200);
    if (!filled) throw std::runtime_error("only " + std::to_string(Customers()) + " customers came within two hours");
}

/// The real game in the last world, with all eleven farms: the frames at about 150 customers and at twice as many
/// (at least 300), and a car-park level-up that rebuilds the navigation mesh.
void GameFrameOfTheCrowd(benchmark::State& state) {
    for (auto _ : state) try {
            Driver driver(DriverOptions{});
            StoreRichSave(driver);
            Put(driver, "ready");
            const nlohmann::json opened = Put(driver, "state");
            if (opened["world"] != kWorld || opened["farms"].size() != kFarms)
                throw std::runtime_error("the save did not open world 9 with every farm: " + opened.dump());
            FillTo(driver, kHalfCrowd, false);
            const FrameFigures half = MeasureFrames(driver, false);
            FillTo(driver, std::max(kCrowd, 2 * half.customers), true);
            const FrameFigures crowd = MeasureFrames(driver, true);

            Put(driver, "grant coins 1e30");
            std::vector<LevelUpFigures> levelUps;
            for (int i = 0; i < kLevelUps && !state.error_occurred(); ++i) {
                levelUps.push_back(MeasureLevelUp(driver));
                if (!levelUps.back().happened) state.SkipWithError("the car park did not level up");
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
            const nlohmann::json closing = Put(driver, "state");
            if (closing["faults"] != 0 || closing["errors"] != 0)
                throw std::runtime_error("the game logged faults or errors: " + closing.dump());
            driver.End({.killed = true});
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
}
BENCHMARK(GameFrameOfTheCrowd)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace fm
