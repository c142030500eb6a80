/*
 * Checks the timed boost that doubles income: how watches add up to a cap, how the income and the
 * panel fall back at the end, and how stored time is judged on a restore. The campaign's restore
 * is put through the same kinds of stamp. Most absences are made up by writing seconds and a stamp
 * to the save and calling InitDoubleTime() or InitAdTime() directly, while the resume test goes
 * through a pause. The last test covers the banner that announces a boost.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class DoubleIncomeTest : public GameTest {
protected:
    UIMainMenuPanel& Main() {
        Do("ready");
        return *IGame::GetUIMain();
    }

    /// Stores what a save `secondsAgo` would have stored, under the keys of double income or of the campaign.
    static void Stored(const std::string& key, int secondsLeft, const std::string& stamp) {
        ISave::SetInt(key, secondsLeft);
        // Written as plain text, so a case can also store an empty stamp or a word that is no
        // date.
        Preferences::SetString(key + "_DateTime", stamp);
    }
    // Negative seconds give a stamp in the future: Ago(-3600) is what a clock set back by an hour
    // leaves behind.
    static std::string Ago(double seconds) { return Time::Now().AddSeconds(-seconds).ToString(); }
};

TEST_F(DoubleIncomeTest, AWatchAddsItsTimeUpToTheCapAndTheIncomeFallsBackWhenItRunsOut) {
    UIMainMenuPanel& main = Main();
    const double plain = Data::saleMin;
    // An argument of 0 adds one standard period, addTime(); any other value used here is taken as
    // seconds.
    main.AddDounleTime(0);
    Data::UpdateSaleMin();
    EXPECT_TRUE(IGame::doubleWatch);
    EXPECT_FLOAT_EQ(main.addTimeCur, UIMainMenuPanel::addTime());
    EXPECT_DOUBLE_EQ(Data::saleMin, plain * 2);
    EXPECT_TRUE(main.doubleTime->node->IsActive());
    // With the first watch this makes eleven periods, which must reach addTimeMax() for the check
    // of the cap to mean anything.
    for (int watch = 0; watch < 10; ++watch) main.AddDounleTime(0);
    EXPECT_FLOAT_EQ(main.addTimeCur, UIMainMenuPanel::addTimeMax()) << "the sum is cut to the cap";

    main.addTimeCur = 1;
    RunSeconds(1.1);
    EXPECT_EQ(main.addTimeCur, 0);
    EXPECT_FALSE(IGame::doubleWatch);
    EXPECT_DOUBLE_EQ(Data::saleMin, plain);
    EXPECT_FALSE(main.doubleTime->node->IsActive());
    EXPECT_TRUE(main.canGuideOver);
    // The multiplier panel shows the end for two seconds, and a tap on the world does not close it meanwhile.
    ASSERT_TRUE(main.doubleNode->IsActive());
    EXPECT_EQ(main.doubleMul->PlainContent(), "Income x1");
    main.BtnScreen();
    // The period ended about 0.1 s before this, so the panel is looked at 1.6 s and then 2.6 s
    // after the end, on either side of its two seconds.
    RunSeconds(1.5);
    EXPECT_TRUE(main.IsShown(main.doubleNode));
    RunSeconds(1);
    EXPECT_FALSE(main.IsShown(main.doubleNode));

    // Closed by the player just as the next period ends, the panel comes back for its flash.
    main.AddDounleTime(2);
    // The first press opens the panel, and the second, at 1.8 s of the 2 s period, starts to close
    // it. The period then ends at 2 s, while the panel is still active but no longer counts as
    // shown.
    main.BtnDoubleUI();
    RunSeconds(1.8);
    main.BtnDoubleUI();
    ASSERT_TRUE(main.doubleNode->IsActive());
    ASSERT_FALSE(main.IsShown(main.doubleNode)) << "closing";
    RunSeconds(0.25);
    EXPECT_FALSE(IGame::doubleWatch);
    RunSeconds(1);
    EXPECT_TRUE(main.IsShown(main.doubleNode));
}

TEST_F(DoubleIncomeTest, ARestoreCountsTheTimeAwayAndEndsWhatIsUsedUpOrCannotBeTrusted) {
    struct Case {
        const char* what;
        int stored;
        std::string stamp;
        float left;  // 0: off
    };
    UIMainMenuPanel& main = Main();
    // The stamps are taken once, as the table is built, so later cases are slightly older when
    // they run. A stamp one hour ahead keeps the stored 300 s, and one two days ahead ends the
    // boost.
    const Case cases[] = {
        {"15 min stored, 10 away", 900, Ago(600), 300},
        {"5 min stored, 10 away", 300, Ago(600), 0},
        {"never stamped", 300, "", 300},
        {"under a second stored while it ran", 0, Ago(0), 0},
        {"clock set back an hour", 300, Ago(-3600), 300},
        {"none stored, clock set back an hour", 0, Ago(-3600), 0},
        {"a stamp two days ahead", 300, Ago(-2 * 86'400), 0},
        {"a stamp that is no date", 300, "soon", 0},
    };
    for (const Case& c : cases) {
        // A boost is running before each restore, so a result of 0 shows that the restore switched
        // it off, and 300 cannot be a leftover of these 100 s.
        main.AddDounleTime(100);
        Stored("Game_DoubleTime", c.stored, c.stamp);
        main.InitDoubleTime();
        EXPECT_NEAR(main.addTimeCur, c.left, 1) << c.what;
        EXPECT_EQ(IGame::doubleWatch, c.left > 0) << c.what;
        EXPECT_EQ(main.doubleHuxi->IsActive(), c.left > 0) << c.what;
    }
    TakeFaults();
}

TEST_F(DoubleIncomeTest, ACampaignThatARestoreCannotTrustEnds) {
    struct Case {
        const char* what;
        int stored;
        std::string stamp;
        int row;
    };
    Main();
    const Case cases[] = {
        {"under a second stored while it ran", 0, Ago(0), 1},
        {"a stamp that is no date", 300, "yesterday", 1},
        {"a stamp two days ahead", 300, Ago(-2 * 86'400), 1},
        {"a row that the table lacks", 300, Ago(10), 99},
    };
    for (const Case& c : cases) {
        UIBuildingInfo::hasBuyId = 1;
        UIMainMenuPanel::AddAdTime(1, 600);
        // Memory says row 1 whatever the save says. In the last case 300 s less 10 would still
        // leave time, so only the stored row 99 can end the campaign.
        ISave::SetInt(UIBuildingInfo::kHasBuyAdIdKey, c.row);
        Stored("Game_AdTime", c.stored, c.stamp);
        IGame::GetUIMain()->InitAdTime();
        EXPECT_FALSE(IGame::hasAd) << c.what;
        EXPECT_EQ(UIMainMenuPanel::addAdEffect, 0) << c.what;
        EXPECT_EQ(UIBuildingInfo::hasBuyId, -1) << c.what;
        EXPECT_EQ(Preferences::GetInt(UIBuildingInfo::kHasBuyAdIdKey), -1) << c.what;
    }
}

TEST_F(DoubleIncomeTest, AResumeReadsTheStampOfThePause) {
    UIMainMenuPanel& main = Main();
    main.AddDounleTime(900);
    UIBuildingInfo::hasBuyId = 0;
    ISave::SetInt(UIBuildingInfo::kHasBuyAdIdKey, 0);
    UIMainMenuPanel::AddAdTime(0, 900);
    // The first restore of the run found no stamps; the pause writes them, and the absence counts.
    Do("away 600");
    EXPECT_NEAR(main.addTimeCur, 300, 2);
    EXPECT_NEAR(UIMainMenuPanel::addAdTimeCur, 300, 2);
}

TEST_F(DoubleIncomeTest, TheBannerShowsOneBoostAtATime) {
    UIMainMenuPanel& main = Main();
    main.ShowDoubleEffect("1041", "2", "");
    EXPECT_TRUE(main.isDoubleTweening);
    Do("expect not visible doubleEffectText");  // it slides in from out of sight
    RunSeconds(1);
    Do("expect visible doubleEffectText");
    main.ShowDoubleEffect("1041", "3", "");
    EXPECT_EQ(main.doubleEffectText->PlainContent(), "Income x2") << "the second request is dropped";
    // The first banner has had 5.5 s by now. A new request is accepted only after it has gone,
    // which the text x3 below confirms.
    RunSeconds(4.5);
    EXPECT_FALSE(main.isDoubleTweening);
    EXPECT_FALSE(main.doubleEffectNode->IsActive());
    main.ShowDoubleEffect("1041", "3", "");
    EXPECT_EQ(main.doubleEffectText->PlainContent(), "Income x3");
}

}  // namespace
}  // namespace fm
