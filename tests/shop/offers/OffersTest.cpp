/*
 * Plays the offers of the main screen: the new player's pack with its free train, the recommended
 * pack, and the seasonal pack with its Santa. Most tests store preferences first and send `ready`
 * after them, because the start decides from the stored values which offer to show. They then let
 * game time pass and compare buttons, labels, counters and stored ends. Where a result must
 * outlive the process, `RunApart` restarts the game and checks it there. Flags set on static
 * members last beyond a test, so the fixture resets them when it goes.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/GameEvent.h"
#include "foundation/SchedulerMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/offers/ChristmasLogic.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/RecommendEnter.h"
#include "shop/offers/RecommendLogic.h"
#include "shop/offers/SantaClaus.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "shop/offers/UITrainBtn.h"
#include "shop/store/ShopMgr.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class OffersTest : public GameTest {
protected:
    // These flags are static and would carry over into the next test of the same process. The
    // subscription belongs to the whole run while its handler captures `this`, so it must be
    // cancelled before the fixture is gone.
    ~OffersTest() override {
        UIGuide::guideId = 0;
        IGame::noAds = false;
        IGame::isRecommend = false;
        IGame::activeChristmas = false;
        IGame::christmasActivitying = false;
        trains.Cancel();
    }

    // These accessors ask for the main panel at each call and dereference without a check, so they
    // may be used only once the main screen exists.
    UIMainMenuPanel& Main() { return *IGame::GetUIMain(); }
    UINewPlayerBtn& Button() { return *Main().newPlayerBtn; }
    UINewPlayerPanel& Pack() { return *Main().newPlayerPanel; }
    UITrainBtn& Train() { return *Main().awardTrainBtn; }
    RecommendLogic& Recommend() { return *Main().recommendLogic; }
    RecommendEnter& Entry() { return *Main().recommendEnterBtn->Get<RecommendEnter>(); }
    ChristmasLogic& Christmas() { return *Main().christmasLogic; }
    static std::string Label(const Ref<MyText>& text) { return text->Content(); }

    /// Counts the trains asked for from now on.
    void CountTrains() {
        // Trains sent before this call are not counted, so tests call it after `ready` and before
        // the step they measure.
        trains = GameEvent::doSpawnVipCarEvent.Add(Owner::WholeRun(), [this](int customers) {
            ++trainsAsked;
            lastTrainCustomers = customers;
        });
    }

    /// A player whose offer has been presented and runs with `leftTime` seconds, past the tutorial.
    void OfferRunning(int leftTime) {
        // The step and both preferences must be in place before `ready`, since the start reads
        // them to decide whether the countdown resumes.
        UIGuide::guideId = 90;
        Do("put pref firstPopupNPUI 1\nput pref Game_NewplayerLeftTime " + std::to_string(leftTime) + "\nready");
    }

    // Empty until `CountTrains` is called; the destructor cancels it in either case.
    Subscription trains;
    int trainsAsked = 0;
    int lastTrainCustomers = 0;
};

// The new player's pack.

TEST_F(OffersTest, TheOfferIsPresentedOnceWhenTheFirstFarmsWindowClosesAtPriceLevelFifty) {
    // The coins pay for the price levels that six seconds of holding the button buy. The script
    // itself checks that level 50 is reached, without which closing the window would present
    // nothing.
    Do("ready\ngrant coins 1000000\ntap xiaoMaiTian/ClickBox\nhold btnPrice 6\nexpect farms/0/priceLv >= 50");
    EXPECT_FALSE(Button().node->IsActive());
    Do("tap btnBack\nwait 1\nexpect visible newPlayerBtn\nexpect pref firstPopupNPUI == 1");
    const int full = UINewPlayerBtn::NewPlayerMaxTime;
    // Three days in seconds: 3 * 24 * 3600 = 259200. A second after the start the label therefore
    // reads 71:59:59 and not 72:00:00.
    EXPECT_EQ(full, 259200);
    EXPECT_EQ(Label(Button().timeText), "71:59:59");

    // The countdown is stored each second it runs.
    Do("wait 3");
    // The stored value must equal the one in memory, so that a restart loses no more than the
    // running second.
    EXPECT_EQ(Preferences::GetInt("Game_NewplayerLeftTime"), Button().newPlayerActivityDuration);
    EXPECT_LE(Button().newPlayerActivityDuration, full - 3);

    // The window's next closing presents nothing again.
    const int tag = Button().scheduleTag;
    Do("tap xiaoMaiTian/ClickBox\nwait 0.5\ntap btnBack\nwait 1");
    // The same tag means that the countdown was not started again: a new start would have made a
    // new scheduler entry.
    EXPECT_EQ(Button().scheduleTag, tag);
}

// One player at the start of the game: the tutorial step, what is stored about the offer, and
// whether its button should be there.
struct StartCase {
    const char* name;
    int guideId;
    bool presented;
    int leftTime;
    bool owned;
    bool shown;
};

class OfferAtStartTest : public OffersTest, public testing::WithParamInterface<StartCase> {};

TEST_P(OfferAtStartTest, ComesBackOnlyWhileItRunsForAPlayerPastTheTutorial) {
    const StartCase& c = GetParam();
    // A player still short of the step after the tutorial has not named the farm, and starts with the stored step.
    if (c.guideId < 90) {
        // The option is set before `Reopen`, so that the reopened game runs with the tutorial. The
        // step is stored after it and still ahead of `ready`, which reads it.
        options.tutorial = true;
        Reopen();
        Do("put pref IGame_GuideId " + std::to_string(c.guideId));
    }
    Do("put pref firstPopupNPUI " + std::string(c.presented ? "1" : "0") + "\nput pref Game_NewplayerLeftTime " +
       std::to_string(c.leftTime));
    if (c.owned) Do("put save hasNewPlayerGiftKey true");
    Do("ready\nwait 2");
    EXPECT_EQ(Button().node->IsActive(), c.shown);
    if (c.shown) {
        // After the two seconds of waiting a stored 100 must have become 97 to 99: it has ticked,
        // and it has not begun again from the full three days.
        EXPECT_LE(Button().newPlayerActivityDuration, c.leftTime - 1) << "the countdown resumes where it was stored";
        EXPECT_GE(Button().newPlayerActivityDuration, c.leftTime - 3);
    } else {
        // -1 stands for no scheduler entry, so a hidden button has no countdown running behind it.
        EXPECT_EQ(Button().scheduleTag, -1);
    }
}

// The first case shows the offer, and each of the others changes just one of its inputs, which
// alone must keep the offer away.
INSTANTIATE_TEST_SUITE_P(Players, OfferAtStartTest,
                         testing::Values(StartCase{"Running", 90, true, 100, false, true},
                                         StartCase{"TimeUp", 90, true, 0, false, false},
                                         StartCase{"NeverPresented", 90, false, 100, false, false},
                                         StartCase{"Owned", 90, true, 100, true, false},
                                         StartCase{"InTheTutorial", 89, true, 100, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffersTest, TheOfferEndsAtZeroAndItsSchedulerEntryGoesWithTheButton) {
    OfferRunning(3);
    ASSERT_TRUE(Button().node->IsActive());
    Do("wait 4");
    EXPECT_FALSE(Button().node->IsActive());
    EXPECT_EQ(Button().scheduleTag, -1);
    // The default of -1 tells a stored zero from a key that is absent, so this proves that the end
    // was written.
    EXPECT_EQ(Preferences::GetInt("Game_NewplayerLeftTime", -1), 0);

    // Started twice, it still counts one second a second; destroyed, it leaves no entry behind.
    Button().StartNewPlayerTimer(100);
    // The second start has to replace the first entry. With two entries the count would fall by
    // two a second, to 96 instead of 98; the extra 0.05 seconds put the check just past the second
    // tick.
    Button().StartNewPlayerTimer(100);
    Do("wait 2.05");
    EXPECT_EQ(Button().newPlayerActivityDuration, 98);
    const int tag = Button().scheduleTag;
    ASSERT_TRUE(SchedulerMgr::getSchedulerByTag(tag));
    Button().node->Destroy();
    // Gives the destruction frames to run in before the scheduler is asked for the entry again.
    RunFrames(2);
    EXPECT_FALSE(SchedulerMgr::getSchedulerByTag(tag));
}

TEST_F(OffersTest, BuyingThePackPaysWhatItShowsAndSendsTheFirstTrainAtOnce) {
    OfferRunning(1000);
    // Called after the game is ready, so that only trains caused by the purchase are counted.
    CountTrains();
    const double gems = Gems();
    Do("tap newPlayerBtn\nwait 1\nexpect visible newPlayerPanel\nexpect text +100\nexpect text +50000");
    EXPECT_EQ(Label(Pack().buyCostText), "$0.99");
    const double coins = Coins();
    Do("store buy\ntap buyBtn\nwait 0.5");
    EXPECT_TRUE(SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false));
    EXPECT_EQ(Gems(), gems + GameSetting::value[17]) << "credited at once, so that a crash cannot lose them";
    // Coins are checked with "at least", because sales go on during the wait, while gems must
    // match exactly.
    EXPECT_GE(Coins(), coins + GameSetting::value[16]);
    EXPECT_FALSE(Button().node->IsActive());
    EXPECT_EQ(trainsAsked, 1);
    EXPECT_EQ(lastTrainCustomers, ValueClass::newPlayerTrainCustomerNum[0]);
    EXPECT_TRUE(Train().node->IsActive());
    // The purchase starts the train in its arrived phase, with no interval to wait for first.
    EXPECT_EQ(Label(Train().leftTimeText), "It's here!");
    Do("wait 2.5");
    EXPECT_EQ(ISave::GetInt("ManagerOut"), 1);
    EXPECT_FALSE(Main().IsShown(Main().newPlayerPanel));

    // After a crash the pack is still owned and paid once; the free train counts down to the next one.
    ASSERT_TRUE(RunApart("restart kill\nready\nexpect gems == " + std::to_string(static_cast<int>(Gems())) +
                         "\nexpect visible awardTrainBtn\nexpect not visible newPlayerBtn\nexpect faults == 0"));
}

TEST_F(OffersTest, TakingThePackForAnAdPaysButBringsTheFreeTrainOnlyFromTheNextStart) {
    OfferRunning(1000);
    const double gems = Gems();
    // The seven seconds leave time for the ad and for whatever the panel does after it, so a late
    // payment would be noticed too.
    Do("ads skip\ntap newPlayerBtn\nwait 1\ntap getAwardBtn\nwait 7");
    EXPECT_EQ(Gems(), gems) << "a skipped ad pays nothing";
    EXPECT_FALSE(SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false));

    Do("ads watch\ntap getAwardBtn\nwait 7");
    EXPECT_EQ(Gems(), gems + GameSetting::value[17]);
    EXPECT_TRUE(SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false));
    // Here the ways to the pack differ: buying it shows the train button at once, but after an ad
    // it appears only when a start finds the pack owned. It then begins with a whole interval,
    // shown as 02:00.
    EXPECT_FALSE(Train().node->IsActive());
    ASSERT_TRUE(RunApart("restart\nready\nexpect visible awardTrainBtn\nexpect text Next 02:00"));
}

TEST_F(OffersTest, TheFreeTrainComesEveryIntervalAndSaysSoForThirtySeconds) {
    Do("put save hasNewPlayerGiftKey true\nready");
    CountTrains();
    ASSERT_TRUE(Train().node->IsActive());
    // The ordinary train button may be absent altogether; if it exists, it must be hidden while
    // the free train's button is shown.
    EXPECT_TRUE(Main().btnTrain == nullptr || !Main().btnTrain->IsActive());
    const int interval = ValueClass::newPlayerTrainInterval[0];
    EXPECT_EQ(Train().leftTime, interval);
    // Minutes within the hour and seconds, never hours.
    Train().leftTime = 3601 + 61;
    // One tick takes 3662 to 3661 seconds, which is 1 hour, 1 minute and 1 second. The label drops
    // the hour and shows 01:01.
    Do("wait 1.02");
    EXPECT_EQ(Label(Train().leftTimeText), "Next 01:01");
    // The first train comes soon after; the second a whole interval later.
    Train().leftTime = 5;

    for (int cycle = 1; cycle <= 2; ++cycle) {
        // Waits just as long as the button says: 5 seconds in the first cycle and a whole interval
        // in the second.
        Do("wait " + std::to_string(Train().leftTime));
        EXPECT_EQ(trainsAsked, cycle);
        EXPECT_EQ(Label(Train().leftTimeText), "It's here!");
        EXPECT_EQ(Train().leftTime, UITrainBtn::kArrivedSeconds);
        Do("wait 30");
        // `leftTime` serves both phases, first the thirty seconds of the arrival and then the
        // interval. If a second timer ran, the arrival would be over after 15 seconds and the
        // interval already partly used up by now.
        EXPECT_EQ(Train().leftTime, interval) << "each phase ticks once a second";
        EXPECT_EQ(trainsAsked, cycle);
    }
}

// The recommended offer.

struct RecommendCase {
    const char* name;
    // The login day that the start should arrive at, not the one stored before it.
    int daysLogin;
    bool noAds;
    bool giftBag;
    bool shown;
    bool forAdWatchers;
};

// Joins the helpers of the offers with the table of cases below.
class RecommendTriggerTest : public OffersTest, public testing::WithParamInterface<RecommendCase> {};

TEST_P(RecommendTriggerTest, ShowsItsVariantAfterEnoughLoginDays) {
    const RecommendCase& c = GetParam();
    // One less is stored because the start counts a new login day: a stored 5 becomes 6. The
    // assertion on `daysLogin` below guards this assumption.
    Do("put pref Game_DaysLogin " + std::to_string(c.daysLogin - 1));
    if (c.noAds) Do("put pref Game_NoAds 1");
    if (c.giftBag) Do("put save hasDoubleGiftBagKey true");
    Do("put pref Game_NoAdsBtnHidden 1\nready\nwait 1");
    ASSERT_EQ(IGame::daysLogin, c.daysLogin);
    EXPECT_EQ(Main().recommendEnterBtn->IsActive(), c.shown);
    // A hidden offer has no variant to look at, so `forAdWatchers` means nothing in those cases.
    if (!c.shown) return;
    EXPECT_FALSE(Main().btnNoAds->IsActive()) << "the entry takes the no-ads button's slot";
    EXPECT_EQ(Recommend().recommend1, c.forAdWatchers);
    EXPECT_EQ(Recommend().adsIcon->IsActive(), c.forAdWatchers);
    // Each variant counts under a key of its own, so the showings of one do not move the other on.
    EXPECT_EQ(Preferences::GetInt(c.forAdWatchers ? "DBRecommend_Count" : "DBRecommend2_Count"), 1);
    EXPECT_GT(OfferClocks::Recommend().RemainingSeconds(), ValueClass::recommend[0] - 5);
}

// The cases stand on both sides of each limit: a player with ads sees the offer on day 6 and not
// on 5, an owner of no-ads on day 4 and not on 3. An owner of the gift bag does not see it even on
// day 9.
INSTANTIATE_TEST_SUITE_P(Players, RecommendTriggerTest,
                         testing::Values(RecommendCase{"FifthDay", 5, false, false, false, true},
                                         RecommendCase{"SixthDay", 6, false, false, true, true},
                                         RecommendCase{"NoAdsOwnerFourthDay", 4, true, false, true, false},
                                         RecommendCase{"NoAdsOwnerThirdDay", 3, true, false, false, false},
                                         RecommendCase{"GiftBagOwner", 9, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffersTest, TheRecommendedOfferComesBackEveryFourthLoginDayAndRunsOnUntilItsEnd) {
    Do("put pref Game_DaysLogin 5\nready\nwait 1");
    ASSERT_EQ(IGame::daysLogin, 6);
    ASSERT_TRUE(Main().recommendEnterBtn->IsActive());
    // The end set by the first showing; as long as the offer runs, later triggers must leave this
    // text as it is.
    const std::string end = Preferences::GetString("Zq_recommend");

    // A later start on the same day and, while it runs, on the next one reuse its end.
    struct Day {
        int daysLogin;
        bool endPassed;
        bool shown;
    };
    // Day 6 comes again and 7 falls within the running offer, so both show it. Once the end is
    // gone, 8 and 10 stay empty and only 9 brings the offer back.
    const Day days[] = {{6, false, true}, {7, false, true}, {8, true, false}, {9, true, true}, {10, true, false}};
    for (const Day& day : days) {
        // Removing the stored end takes the place of waiting for the offer to run out.
        if (day.endPassed) Preferences::Delete("Zq_recommend");
        IGame::daysLogin = day.daysLogin;
        // Hidden by hand, so that an active entry can only be the work of the trigger on the next
        // line.
        Main().recommendEnterBtn->SetActive(false);
        Main().onTriggerRecommend();
        EXPECT_EQ(Main().recommendEnterBtn->IsActive(), day.shown) << "login day " << day.daysLogin;
        if (!day.endPassed) {
            EXPECT_EQ(Preferences::GetString("Zq_recommend"), end);
        }
    }
    // Six triggers, the start included, fell on five login days and showed the offer four times.
    // The count of 5 therefore follows the days, not the triggers or the showings.
    EXPECT_EQ(Preferences::GetInt("DBRecommend_Count"), 5);
}

TEST_F(OffersTest, BadStoredDatesAndCountsOfTheOffersCountAsAbsent) {
    Do("put pref Game_DaysLogin 8\nput pref DBRecommend \"soon\"\nput pref DBRecommend_Count -3\n"
       "put pref Zq_recommend \"9999-99-99\"\nready\nwait 1");
    EXPECT_TRUE(Main().recommendEnterBtn->IsActive()) << "a first showing";
    // The login day of this start, 8 + 1 = 9, has taken the place of the unreadable text.
    EXPECT_EQ(Preferences::GetInt("DBRecommend"), 9);
    // A negative count is not carried on, which would give -2, but starts over at 1.
    EXPECT_EQ(Preferences::GetInt("DBRecommend_Count"), 1);
    // No such date exists, so the stored end is ignored and the offer gets its full time.
    EXPECT_GT(Entry().remainingSeconds, ValueClass::recommend[0] - 5);

    // An end years ahead would keep the offer for good.
    OfferClocks::Recommend().Set(Time::Now().AddDays(3650));
    // An end too far ahead counts as not running, and the remaining time is then 0 and not some
    // huge number.
    EXPECT_FALSE(OfferClocks::Recommend().IsRunning());
    EXPECT_EQ(OfferClocks::Recommend().RemainingSeconds(), 0);
    Preferences::SetString("Zq_1224ActivityTime", "yesterday");
    EXPECT_FALSE(Christmas().isActivity());
    // The bad values are replaced, but must also be reported as errors.
    Do("expect errors > 0");
}

TEST_F(OffersTest, BuyingTheRecommendedPackGrantsItAndKeepsTheEntryAWhileToSaySo) {
    Do("put pref Game_DaysLogin 5\nready\nwait 1\ntap recommendEnterBtn\nwait 1\nexpect text Special Offer");
    // `rfind` with position 0 matches at the very start only, so this is a test for a prefix. The
    // seconds are left open, because they depend on how long the page took to open.
    EXPECT_EQ(Label(Recommend().countDownLabel).rfind("Ends in 17:59:", 0), 0u);
    const double gems = Gems();
    Do("tap buyBtn\nwait 1");
    EXPECT_TRUE(IGame::isRecommend);
    EXPECT_TRUE(IGame::noAds);
    EXPECT_TRUE(ShopMgr::Instance().hasDoubleGiftBag());
    // The same amount is expected again after the second answer below, which is how a double grant
    // would show.
    EXPECT_EQ(Gems(), gems + ValueClass::freerecommend[0]);
    EXPECT_EQ(Preferences::GetInt("Zq_BuyRecommend"), 1);
    EXPECT_EQ(Label(Recommend().title), "Purchased!");
    EXPECT_FALSE(Recommend().buyBtn->node->IsActive());
    EXPECT_EQ(Label(Entry().label), "Purchased!");
    // The purchase cuts the hours that were left to about 300 seconds, during which the entry says
    // that the pack is bought. The wait of 300 seconds further down then runs past that end.
    EXPECT_NEAR(OfferClocks::Recommend().RemainingSeconds(), 299, 2);
    Do("tap btnClose\nwait 1");
    EXPECT_TRUE(Main().recommendEnterBtn->IsActive());
    Do("wait 300");
    EXPECT_FALSE(Main().recommendEnterBtn->IsActive());

    // A second answer of the store, with no entry to tell, grants nothing twice and faults nothing.
    Recommend().enter = nullptr;
    // Calls the store's handler a second time, with the pack owned and the entry gone: it must
    // cope with the null `enter` and leave the gems alone.
    Recommend().BuyResult(true);
    EXPECT_EQ(Gems(), gems + ValueClass::freerecommend[0]);
    ASSERT_TRUE(RunApart("restart\nready\nwait 1\nexpect not visible recommendEnterBtn\nexpect faults == 0"));
}

TEST_F(OffersTest, AnOfferThatEndsWhileItsPageIsOpenLeavesThePageOpen) {
    Do("put pref Game_DaysLogin 5\nput pref Game_NoAdsBtnHidden 1\nready\nwait 1\ntap recommendEnterBtn\nwait 1");
    // Shortens the countdown that the entry itself keeps, which saves the test from waiting for
    // hours.
    Entry().remainingSeconds = 3;
    Do("wait 4");
    EXPECT_TRUE(Main().recommendLogic->node->IsActive());
    // The page keeps the text of the last tick before the end: the count goes 3, 2, 1, and
    // reaching zero does not write to the label again.
    EXPECT_EQ(Label(Recommend().countDownLabel), "Ends in 00:00:01");
    // The end removes its stored date, so a later trigger does not take the offer for one still
    // running.
    EXPECT_FALSE(Preferences::Has("Zq_recommend"));
    EXPECT_FALSE(Main().recommendEnterBtn->IsActive());
    EXPECT_TRUE(Main().btnNoAds->IsActive()) << "the no-ads button has its slot back";
}

TEST_F(OffersTest, AnOfferThatEndedAndComesBackInTheSameRunCountsAfresh) {
    Do("put pref Game_DaysLogin 5\nput pref Game_NoAdsBtnHidden 1\nready\nwait 1");
    // Lets the first variant run out within this run, so that the entry has a finished countdown
    // behind it.
    Entry().remainingSeconds = 2;
    Do("wait 3");
    ASSERT_FALSE(Main().recommendEnterBtn->IsActive());

    // Removing ads brings the other variant the same day: its time runs, from a new end.
    IGame::SetNoAds();
    // No trigger is called here: removing ads must bring the offer by itself. Login day 6 is
    // enough for the variant without ads, which needs only 4.
    ASSERT_TRUE(Main().recommendEnterBtn->IsActive());
    EXPECT_FALSE(Recommend().recommend1);
    Do("wait 2");
    // The countdown has to be near its full length again; one left at the zero of the ended offer
    // would fail here.
    EXPECT_GT(Entry().remainingSeconds, ValueClass::recommend[0] - 10);
    EXPECT_EQ(Label(Entry().label), ITime::TimeSecondToString(Entry().remainingSeconds));
}

// The seasonal pack, which nothing offers with the given settings.

TEST_F(OffersTest, TheSeasonalPackOpensCountsDownAndIsBoughtForTripleIncome) {
    Do("ready");
    // Nothing in the game opens this pack here, so the test does it by hand: set the offer up,
    // show its button, then press it.
    Christmas().INIT();
    Main().ChristmasBtn->SetActive(true);
    Main().BtnChristmas();
    // A little over a second, so that the first tick has written the countdown into the labels.
    Do("wait 1.05\nexpect visible christmasLogic\nexpect text Holiday Pack\nexpect text $9.99\nexpect fits");
    EXPECT_EQ(Label(Christmas().time).rfind("Ends in 17:59:", 0), 0u);
    // "Ends in " is 8 characters long, so `substr(8)` leaves the bare time, which is all that the
    // button on the main screen shows.
    EXPECT_EQ(Label(Christmas().enterLabel), Label(Christmas().time).substr(8));

    // Santa's view gives way to the offer and back.
    Christmas().ShowSantaClausInfo();
    Do("wait 1\nexpect text Santa's here!\nexpect fits");
    EXPECT_FALSE(Christmas().activityPanel->IsActive());
    Christmas().CloseSantaClausInfo();
    Do("wait 1");
    EXPECT_TRUE(Christmas().activityPanel->IsActive());
    EXPECT_FALSE(Christmas().santaClausPanel->IsActive());

    const double income = State("incomePerMin");
    Do("tap buyBtn\nwait 1");
    // The tolerance is 5 percent of the old income: from 100 a minute, 295 to 305 passes.
    EXPECT_NEAR(State("incomePerMin"), income * 3, income * 0.05);
    EXPECT_TRUE(IGame::activeChristmas);
    EXPECT_EQ(Preferences::GetInt("Zq_Buy1224"), 1);
    EXPECT_FALSE(Main().christmasLogic->node->IsActive());
    // The purchase closed the page, so it is opened again to see what an owner is shown.
    Main().BtnChristmas();
    Do("wait 1");
    EXPECT_FALSE(Christmas().buyBtn->IsActive()) << "a bought pack is not sold again";
}

TEST_F(OffersTest, ThePackBoughtMidRoundGivesTheGiftBagItsPlaceBack) {
    Do("ready");
    Christmas().INIT();
    // The flag and the hidden gift bag are set by hand to stand for a round in which the seasonal
    // button has taken the gift bag's place.
    IGame::christmasActivitying = true;
    const Ref<MyButton> giftBag = Main().mainMenuUIPanel->giftBagBtn;
    giftBag->node->SetActive(false);
    // As the grant does once the pack is owned.
    Christmas().SetEnterActive(false);
    // One call has to do all three: hide the button, clear the flag and show the gift bag. If the
    // last were left out, the place would stay empty.
    EXPECT_FALSE(Main().ChristmasBtn->IsActive());
    EXPECT_FALSE(IGame::christmasActivitying);
    EXPECT_TRUE(giftBag->node->IsActive());
}

TEST_F(OffersTest, TheSeasonalOfferEndsByItself) {
    Do("ready");
    // Set before `INIT`, so that the offer takes up this end, three seconds away, instead of a
    // full period.
    OfferClocks::Christmas().Set(Time::Now().AddSeconds(3));
    Christmas().INIT();
    Main().ChristmasBtn->SetActive(true);
    IGame::christmasActivitying = true;
    // The gift bag's visibility follows `christmasActivitying`, so the flag has to be set before
    // this call for the bag to be hidden.
    Main().mainMenuUIPanel->ActivegiftBag();
    ASSERT_FALSE(Main().mainMenuUIPanel->giftBagBtn->node->IsActive());
    Do("wait 3");
    EXPECT_FALSE(Main().ChristmasBtn->IsActive());
    EXPECT_FALSE(Preferences::Has("Zq_1224ActivityTime"));
    EXPECT_FALSE(IGame::christmasActivitying);
    EXPECT_TRUE(Main().mainMenuUIPanel->giftBagBtn->node->IsActive()) << "the gift bag has its place back";
}

TEST_F(OffersTest, SantaFliesInAndWalksToAndFroOverTheWayPoints) {
    Do("ready");
    Main().showSantaClaus();
    // The clone is looked for by name after one frame has run.
    RunFrames(1);
    const Ref<Node> root = Node::Find("santaClaus(Clone)");
    ASSERT_TRUE(root);
    SantaClaus& santa = *root->Get<SantaClaus>();
    // Three points give the indices 0 to 2, which the expected path below depends on.
    ASSERT_EQ(santa.targetPos.Count(), 3);
    EXPECT_FALSE(santa.onGround);
    // Time for the sleigh to fly in and land; before that he is not on the ground and does not
    // walk.
    Do("wait 5.5");
    ASSERT_TRUE(santa.onGround) << "off the sleigh once it has landed";

    // He pauses at each point and turns back at the ends: 1, 2, 1, 0, 1, ...
    std::string visited;
    float pausedFor = 0;
    // Stops after five visits, or after 100 seconds at 30 frames each, so that a Santa who never
    // arrives fails the test instead of hanging it.
    for (int step = 0; step < 100 * 30 && visited.size() < 5; ++step) {
        // The state before the frame is compared with the one after it, so each pause is noted
        // once, when it begins, and measured once, when it ends.
        const bool wasHandingOut = santa.state == 1;
        RunFrames(1);
        if (santa.state == 1) pausedFor += 1.0f / 30;
        if (santa.state == 1 && !wasHandingOut) visited += std::to_string(santa.index);
        if (santa.state == 0 && wasHandingOut) {
            // The pause is summed in frames of 1/30 second, so the tolerance of 0.1 allows for
            // about three frames.
            EXPECT_NEAR(pausedFor, SantaClaus::kHandOutSeconds, 0.1f);
            pausedFor = 0;
        }
    }
    // He starts from point 0, so the first stop is 1. Each index is a single digit, which lets the
    // length of the text serve as the number of visits.
    EXPECT_EQ(visited, "12101");

    // A tap on him opens his view.
    santa.ClickNPC();
    Do("wait 1\nexpect text Santa's here!");

    // Once his time on the ground is up he climbs back in, and the sleigh flies the round again.
    Do("wait " + std::to_string(ValueClass::santatime[0]));
    EXPECT_TRUE(santa.onGround) << "landed again";
    // On the ground he hangs directly under the root of the clone, so the parent shows that he has
    // left the sleigh again.
    EXPECT_EQ(santa.person->node->Parent(), root);
}

}  // namespace
}  // namespace fm
