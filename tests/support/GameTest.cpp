/*
 * Runs the game through a Driver for one test, sending it commands and closing and reopening it on
 * the same save folder. Each Reopen builds the driver from the options as they stand, so a change
 * to them takes effect only then. The destructor, Reopen and RunApart all end the game through
 * Close, which fails the test on faults left over.
 */
#include "support/GameTest.h"

#include <fstream>
#include <stdexcept>

#include "drive/Script.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "host/Desktop.h"
#include "host/Process.h"
#include "state/items/PlayerMgr.h"

namespace fm {

GameTest::GameTest() {
    options.engine.saveDir = tempDir + "/save";
    options.engine.assetRoots = {tempDir + "/assets", Desktop::AssetDir() + "/../tests/assets"};
    options.shotPrefix = tempDir + "/";
    Reopen();
}

GameTest::~GameTest() {
    Close();
}

Json GameTest::Do(std::string_view commands) {
    // The null answer lets a text of blank lines still parse as JSON at the end.
    Reply reply{"", "null"};
    for (const std::string& line : Split(commands, '\n')) {
        if (Trim(line).empty()) continue;
        reply = driver->Run(line);
        if (!reply.error.empty()) throw std::runtime_error(std::string(Trim(line)) + ": " + reply.error);
        // An ending that is neither a kill nor a restart passes.
        if (const auto& ending = driver->GetEnding(); ending && (ending->killed || ending->restartAt)) {
            throw std::runtime_error("a test kills or restarts the game inside RunApart");
        }
    }
    return Json::Parse(reply.json).value();
}

std::string GameTest::ErrorOf(std::string_view command) {
    // The command goes to the driver as it is, so it has to be a single one.
    return driver->Run(command).error;
}

double GameTest::State(std::string_view field) {
    const Json state = Do("state");
    return ParseDouble(Ptr(state.Find(field))->ToString()).value();
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) driver->RunFrame();
}

void GameTest::Reopen() {
    Close();
    driver = std::make_unique<Driver>(options);
}

bool GameTest::RunApart(std::string_view script, double secondsLater) {
    // Read before Close, while the game's clock still runs. The script's process and the game
    // reopened here both start from this time.
    options.engine.clock = Time::Now().AddSeconds(secondsLater);
    Close();

    std::vector<std::string> command = DriverCommand(options);
    command.push_back(tempDir + "/apart.drive");
    // The stream is a temporary, closed at the end of this statement, so the script is on disk
    // before the other process reads it.
    std::ofstream(command.back()) << script;
    const bool passed = Process::Run(std::move(command)) == 0;
    Reopen();
    return passed;
}

void GameTest::WriteAsset(const std::string& path, std::string_view content) const {
    folder_.Write("assets/" + path, content);
}

int GameTest::TakeFaults() {
    const int count = FaultCount();
    ResetFaultCount();
    return count;
}

bool GameTest::Shown(const Ref<Node>& node) {
    return node && node->IsActiveInHierarchy();
}

bool GameTest::Shown(std::string_view path) {
    return Shown(Node::FindEvenInactive(path));
}

double GameTest::Coins() {
    return PlayerMgr::Instance().GetItemNum(Item::Coin);
}

double GameTest::Gems() {
    return PlayerMgr::Instance().GetItemNum(Item::Gem);
}

void GameTest::Close() {
    // The constructor's Reopen and the one after RunApart come here without a driver.
    if (!driver) return;
    driver->End();
    // The driver goes first, so that faults from the shutdown are counted. TakeFaults then sets
    // the count back to 0 for the next driver.
    driver.reset();
    EXPECT_EQ(TakeFaults(), 0) << "the game had faults; see the log";
}

}  // namespace fm
