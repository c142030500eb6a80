/*
 * Builds the save of a far advanced world, hands out copies of it, and gives the benchmarks the
 * steps they share for driving and checking the game. A save is written once, by storing levels
 * before the game boots and then letting the bot play, and its folder is passed to child processes
 * through an environment variable. Each driver works on its own copy, so play during one
 * measurement does not change the start of the next. Failures are thrown as exceptions, so a
 * benchmark does not go on with a game in the wrong state.
 */
#include "bench/EndOfWorld.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "bench/OwnProcess.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm::bench {
namespace {

namespace fs = std::filesystem;

// Stored under both the preference and the save key, and compared again in ExpectSound, so a game
// that starts in another world is refused.
constexpr int kWorld = 9;
constexpr int kFarms = 11;
/// The farms of the earlier worlds stand near the top of their levels; the three that this world brings stand just
/// below a grade whose model is new, so that a level bought rebuilds a farm.
constexpr int kOldFarmLevel = 3000;
constexpr int kNewFarmLevel = 499;
constexpr int kNewFarms = 3;
constexpr int kOutputLevel = 5;
/// Five below the top, all with the ramp underground, so that five level-ups are left to measure.
constexpr int kParkLevel = 15;
constexpr int kRateLevel = 30;
constexpr int kChannels = 4;
constexpr int kChannelLevel = 15;
constexpr double kBotSeconds = 120;
constexpr int kTrainRiders = 200;

// The environment is read once, on the first call; after that only UseGivenSave changes the
// folder. Callers get a reference to the one string that the whole process shares.
std::string& GivenSave() {
    static std::string folder = [] {
        const char* given = std::getenv("FURROWMINT_BENCH_SAVE");
        return std::string(given ? given : "");
    }();
    return folder;
}

/// Removes the folders that it made when the process ends.
struct Scratch {
    // Runs as a static is destroyed, so only on a normal exit. The error code keeps a folder that
    // cannot be removed from throwing out of a destructor.
    ~Scratch() {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }
    // The root is made on first use and carries the process id, so processes running side by side
    // do not share folders. Within it the folders are numbered 0, 1, 2 and so on.
    fs::path Next() {
        if (root.empty()) {
            root = fs::temp_directory_path() / ("furrowmint-bench-" + std::to_string(::getpid()));
            fs::create_directories(root);
        }
        fs::path folder = root / std::to_string(count++);
        fs::create_directories(folder);
        return folder;
    }
    fs::path root;
    int count = 0;
};

Scratch& Folders() {
    static Scratch scratch;
    return scratch;
}

// Has to run before the game is made ready, so that the world loads with these levels.
void StoreLevels(Driver& driver) {
    nlohmann::json farms = nlohmann::json::array();
    for (int i = 0; i < kFarms; ++i) {
        // With 11 farms of which 3 are new, indexes 0 to 7 get level 3000 and 8 to 10 get 499.
        const int level = i < kFarms - kNewFarms ? kOldFarmLevel : kNewFarmLevel;
        farms.push_back({{"isBuy", true}, {"priceLv", level}, {"farmerLv", kOutputLevel}});
    }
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

}  // namespace

void BuildEndOfWorldSave(const std::string& folder) {
    DriverOptions options;
    options.engine.saveDir = folder;
    Driver driver(options);
    StoreLevels(driver);
    StartWithCoinsToSpare(driver);
    Put(driver, "grant gems 100000");
    Put(driver, "play " + std::to_string(kBotSeconds));
    // Checked before quitting, so a game with faults throws here and its folder is not taken as
    // the save.
    ExpectSound(driver);
    Put(driver, "quit");
}

void UseGivenSave(std::string folder) {
    // The processes that this one starts for each benchmark measure on it too.
    ::setenv("FURROWMINT_BENCH_SAVE", folder.c_str(), 1);
    // Moved only after setenv has copied the text; the other order would pass on a string already
    // emptied.
    GivenSave() = std::move(folder);
}

void PrepareEndOfWorldSave() {
    // Also the way out for child processes, which inherit the variable and so do not build a save
    // of their own.
    if (!GivenSave().empty()) return;
    // The folder belongs to this process even when a child fills it, so it is still there after
    // the child has ended and cleaned up its own.
    const std::string folder = Folders().Next();
    if (InOwnProcess()) {
        BuildEndOfWorldSave(folder);
    } else {
        const ChildRun run = RunChild({ProgramFolder() + "/furrowmint-bench", "--build-save", folder});
        // The child's main returns 1 when the build throws, and that arrives here as the status.
        if (run.status != 0) throw std::runtime_error("the save of the last world could not be built");
    }
    // Reached only after a build that succeeded, so a failed one is tried again on the next call.
    UseGivenSave(folder);
}

std::string CopyOfEndOfWorldSave() {
    PrepareEndOfWorldSave();
    const fs::path original = GivenSave();
    // Catches a mistyped folder from the flag or the variable before anything is copied.
    if (!fs::is_directory(original)) throw std::runtime_error("there is no save folder " + original.string());
    const fs::path copy = Folders().Next();
    fs::copy(original, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return copy;
}

DriverOptions EndOfWorldOptions() {
    DriverOptions options;
    options.engine.saveDir = CopyOfEndOfWorldSave();
    return options;
}

nlohmann::json Put(Driver& driver, const std::string& line) {
    const Reply reply = driver.Run(line);
    // Checked before parsing, and thrown with the command in front. Callers that can go on after a
    // refused command use Driver::Run instead.
    if (!reply.error.empty()) throw std::runtime_error(line + ": " + reply.error);
    return nlohmann::json::parse(reply.json);
}

void StartWithCoinsToSpare(Driver& driver) {
    Put(driver, "ready");
    Put(driver, "ads skip");
    Put(driver, "store cancel");
    Put(driver, "grant coins 1e60");
}

int Customers() {
    return CustomerMgr::Instance()._customerDicByGUID.Count();
}

void CallTrain() {
    // The check makes this cheap to call before every frame: while a train is there, nothing is
    // raised.
    if (!CarMgr::Instance().hasTrain) GameEvent::doSpawnVipCarEvent.Raise(kTrainRiders);
}

void FillTo(Driver& driver, int count, bool withTrain) {
    // The condition also acts: each time it is tested it calls the next train if none is there.
    // The limit of 7200 is in seconds of the game, the two hours named in the error.
    const bool filled = driver.RunUntil(
        [&] {
            if (withTrain) CallTrain();
            return Customers() >= count;
        },
        7200);
    if (!filled) throw std::runtime_error("only " + std::to_string(Customers()) + " customers came within two hours");
}

void ExpectSound(Driver& driver) {
    const nlohmann::json state = Put(driver, "state");
    if (state["world"] != kWorld || state["faults"] != 0 || state["errors"] != 0) {
        throw std::runtime_error("the game is not sound in the last world: " + state.dump());
    }
}

}  // namespace fm::bench
