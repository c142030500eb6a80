/*
 * Spins the lucky wheel both ways it can be opened, from a gold box on the map and from its own
 * button, and checks what each spin costs and pays. The fixture starts the game with a gold box
 * already out and the free spin still unused. Whole spins are driven by taps and timed waits,
 * while single prizes are handed out directly through UIBox::GrantPrize, which leaves chance out
 * of them. The spin count is checked by writing its stored keys and asking InitLeftTime what it
 * makes of them.
 */
#include <algorithm>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/box/BoxConterller.h"
#include "scene/box/LuckyRandom.h"
#include "scene/box/UIBox.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The wheel turns for 3.5 s, the prize shows a second later, and a flight lands in about one more.
constexpr double kSpinToPrize = 4.6;
// Half a second over the expected flight, because coins and gems are counted only after they land.
constexpr double kFlightLands = 1.5;

class LuckyWheelTest : public GameTest {
protected:
    // The hub's fields are static and keep their values from test to test, so they are cleared
    // before "ready" starts the game and reads the stored box. Its 100 s of life outlast the waits
    // of the tests that need it to stay.
    LuckyWheelTest() {
        ObjMgr::box_Time = 0;
        ObjMgr::boxGuide = false;
        ObjMgr::isPower = ObjMgr::isPowerReady = false;
        // A gold box of today, after the day's first box was opened.
        Do("put pref Game_TaiziOver 1\nput pref Game_HaveBox 1\nput pref Game_HaveBox_BoxType 2\n"
           "put pref Game_HaveBox_BoxTime 100\nput pref Game_FirstFreeBox \"2026-01-05 08:00:00\"\nready");
    }

    static UIBox& Wheel() { return *IGame::GetUIMain()->uiBox; }
    static BoxConterller& Box() { return *ObjMgr::Instance().boxController; }

    // Marks the free spin as used, so that the next spin has to be paid for with an ad.
    void UseFreeSpin() { ISave::SetInt(UIBox::kFirstFreeKey, 1); }
};

// Follows one spin from the tap on the box to the boost. Until the prize shows, neither the page
// nor the box may go; after that the box is opened and the free spin is marked as used in the
// store.
TEST_F(LuckyWheelTest, TheFirstSpinIsFreeOpensTheGoldBoxAndStartsThePowerBoostWhichADragSweeps) {
    ObjMgr::boxGuide = true;
    Do("tap timeBoxNode");
    ASSERT_TRUE(Wheel().node->IsActive());
    EXPECT_TRUE(Wheel().fromBox);
    Do("expect label btnWatch == Free!\ntap btnWatch");
    EXPECT_TRUE(Wheel().turnning);
    Do("tap btnClose");
    EXPECT_TRUE(Wheel().node->IsActive()) << "no closing while it turns";
    EXPECT_TRUE(Box().isBox) << "the box waits for the prize";

    RunSeconds(kSpinToPrize);
    EXPECT_FALSE(Box().isBox);
    EXPECT_EQ(ISave::GetInt(UIBox::kFirstFreeKey), 1);
    // The prize is handed over as its popup is closed.
    Do("wait 0.3\ntap closeBtn");
    EXPECT_FALSE(ObjMgr::boxGuide) << "the tutorial box's frozen life ends with the boost";
    // The boost does not start at once when the popup closes; it is first made ready and comes on
    // within these 1.7 s.
    RunSeconds(1.7);
    ASSERT_TRUE(ObjMgr::isPower);

    const double coins = State("coins");
    for (int i = 0; i < 3; ++i) Do("drag 150,420 420,560\ndrag 420,430 160,560");
    EXPECT_GT(State("coins"), coins) << "sweeping the first farm harvests it";
}

// The box has 1 s to live and is gone by the first check at 1.5 s, while the wheel still turns.
// The next check, at about 4 s, falls before the prize, and the last, at about 6.1 s, well after
// the 4.6 s a spin takes.
TEST_F(LuckyWheelTest, AGoldBoxThatRunsOutWhileTheWheelTurnsGoesAndThePageWaitsForThePrize) {
    ObjMgr::box_Time = 1;
    Do("tap timeBoxNode\ntap btnWatch\nwait 1.5");
    EXPECT_FALSE(Box().isBox);
    EXPECT_TRUE(Wheel().node->IsActive());
    RunSeconds(2.5);
    EXPECT_FALSE(Box().node->IsActive()) << "it does not open again for the prize";
    RunSeconds(kSpinToPrize - 2.5);
    EXPECT_FALSE(Wheel().node->IsActive());
    EXPECT_FALSE(Box().node->IsActive());
}

TEST_F(LuckyWheelTest, APowerBoostWonOnTheWheelLeavesTheBoxOnTheMapToOpen) {
    UIBox::GrantPrize(UIBox::kPowerSlot);
    // Long enough for the boost to start and run out again, yet far short of the box's 100 s, so a
    // missing box could only have been taken by the prize.
    RunSeconds(12);
    ASSERT_FALSE(ObjMgr::isPower);
    EXPECT_TRUE(Box().isBox);
}

// Each case compares the balance before and after its own prize, so what earlier slots paid does
// not matter. The power slot stands apart because it pays no currency and shows only in the boost
// flags.
TEST_F(LuckyWheelTest, EachSlotPaysItsPrize) {
    struct Case {
        int slot;
        double coins;
        double gems;
    };
    const Case cases[] = {
        {0, Data::saleMin * 6, 0},
        {1, 0, 12},
        {3, Data::saleMin * 12, 0},
        {4, 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const double coins = State("coins");
        const double gems = State("gems");
        UIBox::GrantPrize(c.slot);
        RunSeconds(kFlightLands);
        // The allowed error grows with the amount, as large coin sums lose precision in a double.
        // The fixed 1e-6 covers the cases that expect no coins, where the relative part is zero.
        EXPECT_NEAR(State("coins") - coins, c.coins, 1e-6 + c.coins * 1e-6);
        EXPECT_NEAR(State("gems") - gems, c.gems, 1e-9);
    }
    UIBox::GrantPrize(UIBox::kPowerSlot);
    EXPECT_TRUE(ObjMgr::isPowerReady);
    RunSeconds(1.7);
    EXPECT_TRUE(ObjMgr::isPower);
}

TEST_F(LuckyWheelTest, TheCardPrizeDrawsOnlyCardsTheTableWeighs) {
    List<int> cards;
    List<int> experiences;
    UIBox::DrawCards(5, cards, experiences);
    // Until the shop's filter is in, every card of the table is a candidate.
    for (const int card : cards) {
        const auto at = std::ranges::find(LuckyRandom::CardID, card);
        ASSERT_NE(at, LuckyRandom::CardID.end());
        // CardID and CardIDWeight run in parallel, so a card's place in the first gives its weight
        // in the second. The check above has to stop the test for an unknown card, or this would
        // read past the end of the weights.
        EXPECT_GT(LuckyRandom::CardIDWeight[at - LuckyRandom::CardID.begin()], 0) << card;
    }
    for (const int experience : experiences) EXPECT_EQ(experience, 60);
}

TEST_F(LuckyWheelTest, TheWheelsOwnSpinsAreEightADayAndEachCostsAnAd) {
    UseFreeSpin();
    const auto openWheel = [this] {
        Do("tap turntableBtn");
        EXPECT_FALSE(Wheel().fromBox);
    };
    // The wheel's own button is shown by hand, so that the test does not depend on what brings it
    // up in play.
    IGame::GetUIMain()->turntableBtn->node->SetActive(true);
    openWheel();
    EXPECT_EQ(Wheel().todayLeftWatchTimes, 8);
    // The 6 s are longer than a whole spin, so a spin wrongly started by the skipped ad would have
    // had time to take one off the count.
    Do("expect text Spins left today: 8\nads skip\ntap btnWatch\nwait 6");
    EXPECT_FALSE(Wheel().turnning) << "an ad not watched to its end gives no spin";
    EXPECT_EQ(Wheel().InitLeftTime(), 8);

    Do("ads watch\ntap btnWatch\nwait 7\ntap closeBtn");
    EXPECT_FALSE(Wheel().node->IsActive()) << "the page closes on the prize";
    EXPECT_EQ(Wheel().InitLeftTime(), 7);
    EXPECT_EQ(IGame::GetUIMain()->turntableLeftTime->Content(), "7");
    EXPECT_TRUE(Box().isBox) << "a spin of the wheel's own leaves the gold box";

    // Uses up the day at once instead of spinning seven more times. The date of the last spin is
    // still today, so the 0 is kept.
    ISave::SetInt(UIBox::kSpinsLeftKey, 0);
    RunSeconds(2);
    // A card prize is shown by the box shop's reveal, which is tapped through and closed.
    for (int tap = 0; tap < 30 && ErrorOf("expect visible boxReveal").empty(); ++tap) {
        Do(ErrorOf("expect visible CloseBoxBtn").empty() ? "tap CloseBoxBtn\nwait 1"
                                                         : "tap boxReveal/backdrop\nwait 1");
    }
    if (ErrorOf("expect visible uiShop").empty()) Do("tap uiShop/window/fitter/frame/btnClose\nwait 1");
    openWheel();
    EXPECT_FALSE(Wheel().btnWatch->IsInteractable());
}

// The stored count is 3 in every case, so 3 means that it was kept and 8 that a full day was
// given. The date 365 days back has the same month and day, which catches a comparison that leaves
// out the year.
TEST_F(LuckyWheelTest, OnlyTheSameDateKeepsTheSpinsLeft) {
    const DateTime now = Time::Now();
    struct Case {
        const char* what;
        std::string stored;
        int left;
    };
    const Case cases[] = {
        {"earlier today", std::to_string(now.AddSeconds(-60).ticks), 3},
        {"the same day a year before", std::to_string(now.AddDays(-365).ticks), 8},
        {"yesterday", std::to_string(now.AddDays(-1).ticks), 8},
        {"never", "0", 8},
        {"not a number", "12ab", 8},
        {"no date at all", "-5", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ISave::SetInt(UIBox::kSpinsLeftKey, 3);
        ISave::SetString(UIBox::kLastSpinKey, c.stored);
        EXPECT_EQ(Wheel().InitLeftTime(), c.left);
    }
    // A count that no day of spins can leave is taken for a full day.
    ISave::SetString(UIBox::kLastSpinKey, std::to_string(now.ticks));
    // -1 and 9 lie just outside the valid 0 to 8. The date is today's here, so only the count
    // itself can bring the 8 back.
    for (const int stored : {-1, 9, 1000}) {
        SCOPED_TRACE(stored);
        ISave::SetInt(UIBox::kSpinsLeftKey, stored);
        EXPECT_EQ(Wheel().InitLeftTime(), 8);
    }
}

}  // namespace
}  // namespace fm
