/*
 * Plays the airport in a running game through script commands and simulated seconds, then reads
 * the live objects, counters and stored preferences to check the result. A build timer must run
 * out before visits start; a visit then waits until it is tapped, and the tap pays its reward and
 * sends the craft away. Stored values that a start should find are put in place before `ready`,
 * and the scene's objects are looked at only after it. The build time and the world number are
 * static, so they outlive each test and the fixture puts them back.
 */
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/airport/AirplaneExcel.h"
#include "scene/airport/ItemAirRes.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/hub/ObjMgr.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr double kBuildSeconds = 600;
constexpr double kVisitSeconds = 70;
/// The flight in, and a little more.
constexpr double kLandingSeconds = 3;

class AirPortObjMgrTest : public GameTest {
protected:
    // Both values are static members, so whatever a test leaves in them would still be there for
    // the next one in the same process: a half-run build time, or the rocket world.
    ~AirPortObjMgrTest() override {
        AirPortObjMgr::timeCount = 0;
        IGame::worldIdCur = 1;
    }

    static AirPortObjMgr& Airport() { return AirPortObjMgr::Instance(); }

    /// Builds the airport and lands its first visitor.
    void BuildAndLand() {
        // The ASSERTs here end only this helper, not the test that calls it, so callers that
        // depend on a landed visit check `canAir` again where it matters.
        Do("ready");
        RunSeconds(kBuildSeconds + kLandingSeconds);
        ASSERT_TRUE(Airport().IsBuildComplete);
        ASSERT_TRUE(Airport().canAir);
    }

    static double Items(Item item) { return PlayerMgr::Instance().GetItemNum(item); }
};

TEST_F(AirPortObjMgrTest, ItBuildsInTenMinutesAndTheFirstHelicopterLandsAtOnce) {
    Do("ready");
    EXPECT_TRUE(Airport().donghua && Airport().donghua->IsActive());
    EXPECT_FALSE(Airport().dizuo->IsActive());
    EXPECT_TRUE(Node::Find("BuildRemainTimeUI(Clone)"));
    // Stops at 590 of the 600 seconds, so a build that ends early fails here; the next run goes on
    // to 603.
    RunSeconds(kBuildSeconds - 10);
    EXPECT_FALSE(Airport().IsBuildComplete);

    RunSeconds(10 + kLandingSeconds);
    EXPECT_TRUE(Airport().IsBuildComplete);
    EXPECT_EQ(Preferences::GetInt("Game_AirportComplete"), 1);
    EXPECT_TRUE(Airport().dizuo->IsActive());
    EXPECT_FALSE(Airport().donghua);
    EXPECT_FALSE(Node::Find("BuildRemainTimeUI(Clone)"));
    // Landed on the pad, with its reward showing.
    EXPECT_TRUE(Airport().canAir);
    EXPECT_LT(glm::distance(Airport().airPort->Position(), Airport().comePos->Position()), 0.001f);
    ASSERT_TRUE(Airport().itemAirRes);
    EXPECT_TRUE(Airport().itemAirRes->node->IsActive());
}

TEST_F(AirPortObjMgrTest, ATapCollectsEachKindOfRewardAndSendsTheHelicopterAway) {
    BuildAndLand();
    // A material is kept the moment it is collected; gems when their flight lands.
    struct Case {
        int reward;
        bool material;
    };
    const Case cases[] = {{0, true}, {2, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        // The first case uses the visit that BuildAndLand left waiting. Later ones follow a tap,
        // so they wait 70 + 3 seconds for the next.
        if (!Airport().canAir) RunSeconds(kVisitSeconds + kLandingSeconds);
        ASSERT_TRUE(Airport().canAir);
        // Overrides the drawn reward after landing, so each case knows what the tap must pay.
        Airport().rewardType = c.reward;
        // Only the material cases index `buildNeed` with the reward; the gem case, reward 4, reads
        // the player's balance instead.
        const double before = c.material ? IGame::buildNeed[c.reward] : Items(Item::Gem);
        Do("tap helicopter");
        EXPECT_FALSE(Airport().canAir);
        EXPECT_FALSE(Airport().itemAirRes->node->IsActive());
        if (c.material) {
            EXPECT_EQ(IGame::buildNeed[c.reward], before + 1);
            // Read before any time passes, so the count must be stored by the tap itself and not
            // by a later save.
            EXPECT_EQ(Preferences::GetInt("Game_BuildNeedInfo" + std::to_string(c.reward)), before + 1);
        }
        // The helicopter spins up and flies off.
        RunSeconds(6);
        EXPECT_FALSE(Airport().airPort->IsActive());
        if (!c.material) {
            EXPECT_EQ(Items(Item::Gem), before + 1);
        }
    }
}

TEST_F(AirPortObjMgrTest, VisitsComeEverySeventySecondsAndAWaitingHelicopterWaits) {
    BuildAndLand();
    // Nobody taps: it waits, and no new visit is counted meanwhile.
    const float counted = Airport().comingTime;
    // Three whole intervals, 210 seconds, pass; the exact comparison below means the visit counter
    // may not move at all while a craft waits.
    RunSeconds(3 * kVisitSeconds);
    EXPECT_TRUE(Airport().canAir);
    EXPECT_EQ(Airport().comingTime, counted);

    Do("tap helicopter");
    // 65 seconds after the tap is still too early; the 8 that follow make 73, one interval and the
    // landing.
    RunSeconds(kVisitSeconds - 5);
    EXPECT_FALSE(Airport().canAir);
    EXPECT_FALSE(Airport().airPort->IsActive());
    RunSeconds(5 + kLandingSeconds);
    EXPECT_TRUE(Airport().canAir);
}

TEST_F(AirPortObjMgrTest, ATapIsIgnoredWhileAPopupIsOpenOrNothingWaits) {
    BuildAndLand();
    Do("tap btnAd\nwait 1");
    (void)ErrorOf("tap helicopter");
    EXPECT_TRUE(Airport().canAir);
    // A material, which is counted at the tap: coins and gems are counted when their flight lands.
    Airport().rewardType = 0;
    Do("tap btnClose\nwait 3\ntap helicopter");
    EXPECT_FALSE(Airport().canAir);
    // The sum covers all three materials, so a second payment shows whichever of them it goes to.
    const int material = IGame::buildNeed[0] + IGame::buildNeed[1] + IGame::buildNeed[2];
    const double gems = Items(Item::Gem);
    // It is still on the pad, spinning up: a second tap pays nothing.
    (void)ErrorOf("tap helicopter");
    // Gives a wrongly paid gem time to finish its flight and be counted before the balances are
    // compared.
    RunSeconds(3);
    EXPECT_EQ(IGame::buildNeed[0] + IGame::buildNeed[1] + IGame::buildNeed[2], material);
    EXPECT_EQ(Items(Item::Gem), gems);
}

TEST_F(AirPortObjMgrTest, TheBuildTimeCountsTheTimeAwayAndSurvivesARestart) {
    // 100 seconds played and 200 away make 300, and the tolerance of 1 takes in the last 0.1.
    Do("ready\nwait 100\naway 200\nwait 0.1");
    EXPECT_NEAR(AirPortObjMgr::timeCount, 300, 1);
    // The last save, and a day away: the next start finds the airport built.
    Do("wait 150");
    // About 450 of the 600 seconds are counted by now, so one more second of play could not finish
    // the build: the time away has to.
    EXPECT_TRUE(RunApart("ready\nwait 1\nexpect pref Game_AirportComplete == 1", 400));
}

TEST_F(AirPortObjMgrTest, AStoredBuildTimeWithoutADateOrOutOfRangeTakesNoTimeAway) {
    // Set without a stored date before the start, so 120 must come back as it is, with no time
    // away added.
    Preferences::SetFloat("Game_AirportBuildTime", 120);
    Do("ready");
    EXPECT_NEAR(AirPortObjMgr::timeCount, 120, 1);
    Preferences::SetFloat("Game_AirportBuildTime", -5);
    // Reads the preference again without a restart; the negative time must become 0.
    AirPortObjMgr::InitTime();
    EXPECT_EQ(AirPortObjMgr::timeCount, 0);
    TakeFaults();
}

TEST_F(AirPortObjMgrTest, TheDrawFollowsTheWeights) {
    int counts[AirplaneExcel::rows.Count()] = {};
    // Goes through each possible roll once instead of drawing at random, so the counts are exact:
    // a row with a ratio of 3 must be picked by exactly 3 rolls.
    for (int roll = 0; roll < AirplaneExcel::TotalRatio(); ++roll) ++counts[AirplaneExcel::Pick(roll)];
    for (int row = 0; row < AirplaneExcel::rows.Count(); ++row) EXPECT_EQ(counts[row], AirplaneExcel::rows[row].Ratio);
}

TEST_F(AirPortObjMgrTest, InARocketWorldTheSpaceshipComesAndThePadStaysHidden) {
    // Stored as built before the start, so the test needs no ten-minute wait.
    Preferences::SetInt("Game_AirportComplete", 1);
    Do("put save worldLevelKey 7\nput pref Game_WorldLevel 7\nready");
    ASSERT_TRUE(AirPortObjMgr::IsHuojian());
    EXPECT_FALSE(Airport().dizuo->IsActive());
    RunSeconds(kVisitSeconds + 4);
    ASSERT_TRUE(Airport().canAir);
    // `canAir` is shared by both craft: it is true here for the spaceship while the helicopter
    // stays hidden.
    EXPECT_FALSE(Airport().airPort->IsActive());
    Do("tap ship");
    EXPECT_FALSE(Airport().canAir);
    RunSeconds(3);
    EXPECT_FALSE(ObjMgr::Instance().vipSpaceDingdan->node->IsActive());
}

TEST_F(AirPortObjMgrTest, TheTutorialFlightBringsAPassengerAndTakesItAway) {
    Do("ready");
    ObjMgr& hub = ObjMgr::Instance();
    int landed = 0;
    int leaving = 0;
    // A counter instead of a flag also catches a callback that runs twice. It must run between 4
    // and 6 seconds after the flight begins.
    hub.GuideAirportInit([&landed] { ++landed; });
    RunSeconds(4);
    EXPECT_EQ(landed, 0);
    RunSeconds(2);
    EXPECT_EQ(landed, 1);
    ASSERT_TRUE(hub.tempPerson);
    EXPECT_LT(glm::distance(Airport().airPort->Position(), hub.airplaneCome1->Position()), 0.001f);
    hub.GuidePersonSayNo();

    hub.GuideAirportEnd([&leaving] { ++leaving; });
    // The passenger is gone as soon as the call returns, while the callback comes within the next
    // 3.5 seconds, with the helicopter still in view.
    EXPECT_FALSE(hub.tempPerson);
    RunSeconds(3.5);
    EXPECT_EQ(leaving, 1);
    EXPECT_TRUE(Airport().airPort->IsActive());
    RunSeconds(8);
    // Back to no visit: the helicopter is put away.
    EXPECT_FALSE(Airport().airPort->IsActive());
    EXPECT_FALSE(Airport().canAir);
}

}  // namespace
}  // namespace fm
