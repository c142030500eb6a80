/*
 * Follows the treasure box through its life: coming out, opening or running out, and returning
 * from the store after a restart. The fixture clears the static state but does not start the game,
 * so that a test can first store a box or change a flag and then run "ready". Later starts are
 * imitated by writing the keys and calling ObjMgr::InitBox again, or by a separate run. The box
 * itself, the hub's timers, the daily counts and the stored keys are checked together, as they
 * have to agree.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/box/BoxConterller.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr int kWood = BoxConterller::kWood;
constexpr int kGold = BoxConterller::kGold;
/// The game's clock starts on this day.
constexpr const char* kEarlierToday = "\"2026-01-05 08:00:00\"";
constexpr const char* kYesterday = "\"2026-01-04 20:00:00\"";

class TreasureBoxTest : public GameTest {
protected:
    TreasureBoxTest() {
        ObjMgr::box_Time = 0;
        ObjMgr::boxComing_Time = 0;
        ObjMgr::boxGuide = false;
        UIMainMenuPanel::managerFlow = 0;
        Do("put pref Game_TaiziOver 1");
    }

    // managerFlow is static, and the test of the free manager sets it, so it is put back for
    // whatever runs next.
    ~TreasureBoxTest() override { UIMainMenuPanel::managerFlow = 0; }

    static BoxConterller& Box() { return *ObjMgr::Instance().boxController; }

    /// A box of `type` left out by an earlier run today, with `seconds` of life stored.
    void StoreBoxLeftOut(int type, int seconds, const char* dayDone = kEarlierToday) {
        Do("put pref Game_HaveBox 1\nput pref Game_HaveBox_BoxType " + std::to_string(type) +
           "\nput pref Game_HaveBox_BoxTime " + std::to_string(seconds) + "\nput pref Game_FirstFreeBox " + dayDone);
    }

    // Both parts are needed: an opened box is no longer isBox but stays in sight until it hides,
    // and a box can be out while its node is hidden.
    static bool BoxIsOut() { return Box().isBox && Box().node->IsActiveInHierarchy(); }
};

TEST_F(TreasureBoxTest, TheDaysFirstBoxComesAtOnceOpensByATouchAndTheNextComesAMinuteLater) {
    Do("ready");
    ASSERT_TRUE(BoxIsOut());
    EXPECT_EQ(Box().boxType, kWood) << "with the shipped odds every random box is wood";
    EXPECT_EQ(IGame::boxNumber[kWood], 1);
    EXPECT_EQ(ISave::GetInt("Game_HaveBox"), 1);
    ASSERT_TRUE(Box().ui && Box().ui->IsActiveInHierarchy()) << "its badge floats over it";

    Do("tap boxWarning/button");
    EXPECT_FALSE(Box().isBox);
    EXPECT_EQ(ISave::GetInt("Game_HaveBox"), 0);
    EXPECT_FALSE(ISave::GetString("Game_FirstFreeBox").empty()) << "today's first box is done";
    // Opening takes about two seconds, during which the node is still shown although the box no
    // longer counts as out.
    RunSeconds(2.1);
    EXPECT_FALSE(Box().node->IsActive()) << "it hides once it has opened";

    // At 57.1 s after the touch the minute is not yet over, and at 63.1 s it is, so the two checks
    // enclose the moment the next box comes.
    RunSeconds(55);
    EXPECT_FALSE(Box().isBox);
    RunSeconds(6);
    EXPECT_TRUE(BoxIsOut());
    EXPECT_EQ(IGame::boxNumber[kWood], 2);
}

TEST_F(TreasureBoxTest, AGoldBoxLeftOutIsThereAfterARestartWithTheLifeItHadLeft) {
    // Opening the wood box first marks today's first box as done. Without that, the second run
    // would draw a new box for the day instead of bringing the gold one back.
    Do("ready\ntap boxWarning/button");
    ObjMgr::Instance().ShowBox(kGold, false);
    RunSeconds(10);
    ASSERT_TRUE(BoxIsOut());
    // A gold box lives 120 s. Ten have passed, which leaves 110, or 01:50, and the frames around
    // the restart take it to 01:49.
    EXPECT_TRUE(
        RunApart("ready\nexpect visible timeBoxNode\nexpect visible boxWarning\n"
                 "expect pref Game_HaveBox_BoxType == 2\nexpect text 01:49\nexpect faults == 0"));
}

// All cases share one running game: each writes the keys, takes away the box that is out and has
// InitBox read the store again. A life of 0 means that the box has no time limit, not that it has
// run out.
TEST_F(TreasureBoxTest, EachStoredBoxComesBackAsItWasLeft) {
    struct Case {
        const char* what;
        int type;
        int storedSeconds;
        const char* dayDone;
        int expectedType;
        float expectedLife;
    };
    const Case cases[] = {
        {"a gold box runs on from its stored seconds", kGold, 37, kEarlierToday, kGold, 37},
        {"a gold box stored without life stays for good", kGold, 0, kEarlierToday, kGold, 0},
        {"a new day draws its own box instead", kGold, 37, kYesterday, kWood, 0},
    };
    Do("ready");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjMgr::box_Time = 0;
        ISave::SetInt("Game_HaveBox", 1);
        ISave::SetInt("Game_HaveBox_BoxType", c.type);
        ISave::SetInt("Game_HaveBox_BoxTime", c.storedSeconds);
        // The constants carry quotes for the script, which a direct write must not store, so only
        // the 19 characters between them are used.
        ISave::SetString("Game_FirstFreeBox", std::string(c.dayDone).substr(1, 19));
        // Takes the last box away, so that the one asserted below can only come from InitBox. The
        // keys are already written by now, so the gold cases rely on HiddenCurrent leaving them as
        // they are.
        if (Box().isBox) Box().HiddenCurrent();
        ObjMgr::Instance().InitBox();
        ASSERT_TRUE(Box().isBox);
        EXPECT_EQ(Box().boxType, c.expectedType);
        EXPECT_NEAR(ObjMgr::box_Time, c.expectedLife, 0.01);
        RunSeconds(1);
        EXPECT_TRUE(Box().isBox);
    }
}

// Kind 7 does not exist, and a negative wait makes no sense. Each is logged once and dropped, and
// the next box then comes after the usual minute. A life that is too long is treated more mildly:
// the box is kept with the full 120 s.
TEST_F(TreasureBoxTest, ADamagedStoredBoxIsRefusedOrCutToAGoldBoxsLife) {
    StoreBoxLeftOut(7, 50);
    Do("put pref Game_HaveBox_BoxComingTime -2000000000\nready");
    EXPECT_FALSE(Box().isBox) << "a box of no kind is not put out";
    EXPECT_EQ(ISave::GetInt("Game_HaveBox"), 0);
    EXPECT_EQ(State("errors"), 2) << "both are logged";
    RunSeconds(61);
    EXPECT_TRUE(Box().isBox) << "nor do they hold back the next box";

    Box().HiddenCurrent();
    ISave::SetInt("Game_HaveBox", 1);
    ISave::SetInt("Game_HaveBox_BoxType", kGold);
    ISave::SetInt("Game_HaveBox_BoxTime", 2000000000);
    // Clears the wait damaged above, so that the third error can only come from the lifetime.
    ISave::SetInt("Game_HaveBox_BoxComingTime", 0);
    ObjMgr::Instance().InitBox();
    EXPECT_TRUE(Box().isBox);
    EXPECT_EQ(ObjMgr::box_Time, 120);
    EXPECT_EQ(State("errors"), 3);
}

TEST_F(TreasureBoxTest, AStartHidesASpaceshipLeftInSight) {
    Do("ready");
    ObjMgr& hub = ObjMgr::Instance();
    ASSERT_TRUE(hub.vipSpaceDingdan);
    // Shown by hand, because the second InitBox is the call that has to hide it.
    hub.vipSpaceDingdan->node->SetActive(true);
    hub.InitBox();
    EXPECT_FALSE(hub.vipSpaceDingdan->node->IsActive());
}

TEST_F(TreasureBoxTest, AGoldBoxThatRunsOutGoesWithoutPayingAndEndsTheDaysFirstBox) {
    StoreBoxLeftOut(kGold, 3);
    Do("ready");
    const double gems = State("gems");
    ASSERT_TRUE(BoxIsOut());
    // The tap leaves the box out, so its 3 s run on and are over by the end of the 3.5 s wait.
    Do("tap boxWarning/button");
    EXPECT_TRUE(Box().isBox) << "a gold box opens only through the wheel";
    RunSeconds(3.5);
    EXPECT_FALSE(Box().isBox);
    EXPECT_EQ(ObjMgr::box_Time, 0);
    EXPECT_FALSE(IGame::GetUIMain()->timeBoxNode->IsActive());
    EXPECT_EQ(ISave::GetInt("Game_HaveBox"), 0);
    EXPECT_EQ(State("gems"), gems);
}

TEST_F(TreasureBoxTest, AGoldBoxWhoseLifeEndsOnExactlyNoughtStillGoes) {
    Do("ready\ntap boxWarning/button");
    ObjMgr::Instance().ShowBox(kGold, false);
    RunFrames(1);
    // A life of exactly one frame makes the next subtraction land on 0 and not below it. As 0 also
    // stands for a box without a time limit, a box ending there could otherwise stay for good.
    ObjMgr::box_Time = Time::Delta();
    RunFrames(1);
    EXPECT_FALSE(Box().isBox);
    EXPECT_EQ(ISave::GetInt("Game_HaveBox"), 0);
}

TEST_F(TreasureBoxTest, WhileAFreeManagerIsOfferedOnlyAnUncountedWoodBoxComes) {
    StoreBoxLeftOut(kGold, 50, kYesterday);
    // Set before the start, because the day's first box comes out during "ready".
    UIMainMenuPanel::managerFlow = 100;
    Do("ready");
    ASSERT_TRUE(Box().isBox);
    EXPECT_EQ(Box().boxType, kWood);
    EXPECT_EQ(ObjMgr::box_Time, 0) << "no lifetime, though one was stored";
    EXPECT_EQ(IGame::boxNumber[kWood], 0);
}

TEST_F(TreasureBoxTest, NoBoxComesBeforeTheDecorationTutorialOrPastTheDaysLimits) {
    // Without the side tutorials a start counts the decoration tutorial as done.
    Do("sidetutorials\nput pref Game_TaiziOver 0");
    Do("ready");
    EXPECT_FALSE(Box().isBox);
    EXPECT_FALSE(IGame::GetUIMain()->timeBoxComingNode->IsActive()) << "no wait is promised";
    // Longer than the usual minute between boxes, so the box is held back and not merely late.
    RunSeconds(61);
    EXPECT_FALSE(Box().isBox);

    // With the tutorial done, only the daily counts can still hold a box back. All three kinds
    // stand at their limit here, and -1 names no kind, so there is none left to choose.
    ISave::SetInt("Game_TaiziOver", 1);
    IGame::boxNumber = {300, 100, 20};
    ObjMgr::Instance().ShowBox(-1, true);
    EXPECT_FALSE(Box().isBox);
    IGame::boxNumber = {300, 0, 0};
    ObjMgr::Instance().ShowBox(-1, true);
    EXPECT_EQ(Box().boxType, BoxConterller::kCopper) << "past the wood boxes' limit copper ones come";
}

TEST_F(TreasureBoxTest, ABoxThatComesWhileTheLastOneOpensStaysInSight) {
    Do("ready");
    ASSERT_TRUE(Box().isBox);
    Box().OpenBox();
    // The first box would hide about 2 s after it was opened. The new one comes at 0.5 s and is
    // checked at 2.5 s, so a hide left over from the opening would have struck it by then.
    RunSeconds(0.5);
    ObjMgr::Instance().ShowBox(kWood, false);
    RunSeconds(2);
    EXPECT_TRUE(BoxIsOut());
}

}  // namespace
}  // namespace fm
