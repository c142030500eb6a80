#include <string>

#include "engine/scene/Node.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using DecorationsInScene = GameTest;

/// The stored key of a world's decoration in a slot.
std::string KeyOf(int world, int slot) {
    for (int row = 0; row < FarmLittle::kRows; ++row) {
        if (FarmLittle::WorldIn[row] + 1 == world && FarmLittle::SceneIndex[row] == slot) {
            return "Game_World_" + std::to_string(world) + "_" + std::string(FarmLittle::Name[row]);
        }
    }
    return "";
}

TEST_F(DecorationsInScene, OneStoredAsBuiltStandsBuiltAndTheOthersWaitOnTheirPlots) {
    const std::string key = KeyOf(2, 1);
    ASSERT_FALSE(key.empty());
    Do("put pref Game_WorldLevel 2\nput save worldLevelKey 2\nput pref " + key + " 1\nready");
    EXPECT_TRUE(Shown("Mesh/buyYes/slot1"));
    EXPECT_FALSE(Shown("Mesh/buyNo/slot1"));
    EXPECT_FALSE(Shown("Mesh/buyYes/slot0"));
    EXPECT_TRUE(Shown("Mesh/buyNo/slot0"));
    EXPECT_TRUE(IGame::unlocks.Contains(1));
    EXPECT_FALSE(IGame::unlocks.Contains(0));
}

// Built from its card in the office, by touches: the plot gives way to the decoration once its dust has settled, and
// it still stands after a restart.
TEST_F(DecorationsInScene, OneBuiltFromTheOfficeReplacesItsPlot) {
    Do(R"(put save farmInfoSaveDataKey [{"priceLv":200,"isBuy":true}])"
       "\nput pref Game_BuildNeedInfo1 20\nput pref Game_BuildNeedInfo2 10\nready");
    ASSERT_TRUE(Shown("Mesh/buyNo/slot1"));
    Do("tap bottom/btnAd\nwait 1\ntap btnCommon\nwait 1\ntap itemCommon/btnGet#2\nwait 4");
    EXPECT_FALSE(Shown("Mesh/buyNo/slot1"));
    EXPECT_TRUE(Shown("Mesh/buyYes/slot1"));
    EXPECT_TRUE(IGame::unlocks.Contains(1));
    // A tree lists only active nodes.
    EXPECT_TRUE(RunApart("ready\ntree buyYes/slot1\nexpect fails tree buyNo/slot1"));
}

}  // namespace
}  // namespace fm
