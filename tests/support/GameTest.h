#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/scene/Node.h"
#include "engine/storage/Json.h"
#include "support/TempFolder.h"

namespace fm {

/// The real game on a fresh save, played by the driver's commands while the test looks inside. The engine runs from
/// the start, so a test may fill the save first; the game boots at the first command that needs a frame. Assets in
/// tests/assets come before the game's. A fault that is not taken with `TakeFaults` fails the test.
///
///     TEST_F(GameTest, ...) {
///         Do("ready");
///         Do("tap btnShop");
///         EXPECT_TRUE(Node::Find("ShopPanel"));
///     }
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs commands, one a line, and gives the last answer. One that fails ends the test.
    Json Do(std::string_view commands);
    /// The error of a command, or "" if it worked.
    std::string ErrorOf(std::string_view command);
    /// A number in the driver's `state`.
    double State(std::string_view field);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { driver->RunSeconds(seconds); }

    /// Starts the engine again with `options` as they are now. Only before the game has booted.
    void Reopen();
    /// Quits, and runs a script on the same save in another process: an earlier run if the game has not booted here
    /// yet, or else a later one, after which the save can be read but no frame runs. The clock carries on through
    /// `secondsLater`, but not back. Tells whether the script passed.
    [[nodiscard]] bool RunApart(std::string_view script, double secondsLater = 0);

    /// Puts a file among the assets. Write it before anything reads its folder.
    void WriteAsset(const std::string& path, std::string_view content) const;
    /// The number of faults since it was last asked.
    static int TakeFaults();

    /// Whether the node is there and shows, with every parent.
    static bool Shown(const Ref<Node>& node);
    /// The same for the first node, active or not, at the end of that path.
    static bool Shown(std::string_view path);
    /// The player's balances, as the game holds them.
    static double Coins();
    static double Gems();

private:
    TempFolder folder_;

protected:
    /// Removed after the test.
    const std::string& tempDir = folder_.path;
    DriverOptions options;
    std::unique_ptr<Driver> driver;

private:
    void Close();
};

}  // namespace fm
