/*
 * Checks the earnings offered after an absence, from the bare calculation in Figure to the page's
 * texts and the coins each claim pays. OfflineTest starts a game with a named farm, lets time pass
 * with the away command, and then compares the page with the record that OfflineMgr holds and with
 * the coins in flight. Start has to come before Away, because a new game has no time stamp to
 * measure from and an unnamed farm gets no offer. The page tests further down skip that path and
 * show their pages with records of their own.
 */
#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/storage/Json.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Image.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/offline/OfflineAgentData.h"
#include "screens/main/offline/OfflineAgentEvent.h"
#include "screens/main/offline/OfflineAgentPanel.h"
#include "screens/main/offline/OfflineMgr.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/offline/OfflineUIData.h"
#include "screens/main/offline/OfflineUIEvent.h"
#include "screens/main/offline/OfflineUIPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr double kHour = 3600;

TEST(OfflineAwardTest, TheCapsAndTheCoinsFollowTheMinutesTheHelperAndTheBonuses) {
    struct Case {
        int minutesAway;
        bool hasAgent;
        float capBonus;
        float incomeBonus;
        int awardMinutes;
        int agentMinutes;
    };
    const Case cases[] = {
        {300, false, 0, 0, 120, 300},    {180, false, 0, 0, 120, 180},      {90, false, 0, 0, 90, 90},
        {800, true, 0, 0, 720, 800},     {2000, false, 0.5f, 0, 180, 1080}, {2000, true, 0.5f, 0, 1080, 2000},
        {300, false, 0, 0.2f, 120, 300},
    };
    constexpr double kSaleMin = 100;
    constexpr float kDecay = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutesAway << " min, agent " << c.hasAgent << ", cap bonus " << c.capBonus
                                        << ", income bonus " << c.incomeBonus);
        const OfflineAward award =
            OfflineMgr::Figure(c.minutesAway, c.hasAgent, c.capBonus, kSaleMin, c.incomeBonus, kDecay);
        EXPECT_EQ(award.awardMinutes, c.awardMinutes);
        EXPECT_EQ(award.agentMinutes, c.agentMinutes);
        // The sum is made in float before it is widened, because 1.0f + 0.2f is not exactly 1.2
        // and a sum in double would miss the narrow tolerance of the checks below. With that bonus
        // the factor is about 0.6, so 120 minutes at 100 coins give about 7200 and 300 minutes
        // about 18000.
        const double factor = static_cast<double>(1.0f + c.incomeBonus) * kDecay;
        EXPECT_DOUBLE_EQ(award.awardNum, kSaleMin * c.awardMinutes * factor);
        EXPECT_DOUBLE_EQ(award.agentAwardNum, kSaleMin * c.agentMinutes * factor);
    }
    EXPECT_DOUBLE_EQ(OfflineMgr::Figure(300, false, 0, 100, 0, 0.5f).awardNum, 6000) << "12000 coins x 0.5";
}

/// The farm has been named, as it must be before anything is offered.
class OfflineTest : public GameTest {
protected:
    // The text in before is joined directly to the next command, so it has to end with a line
    // break. It runs ahead of ready, which lets a test store values that the starting game will
    // read.
    void Start(std::string_view before = "") {
        Do(std::string(before) + "put save isFirstChangeKey false\nready\nwait 1");
    }
    // The half second after the return gives the offer time to open before a test looks for it.
    void Away(double seconds) { Do("away " + ToText(seconds) + "\nwait 0.5"); }

    static Ref<OfflineUIPanel> Page() { return VoUIPage::GetPage<OfflineUIPanel>(); }
    // The page does not exist until it is first shown, so its presence is tested before its state.
    // Shown and TextOf leave that test out and need a page that has been created.
    static bool Offered() { return Page() && Page()->isActive(); }
    // Looks only below this page and hides the fixture's function of the same name, so a node
    // elsewhere with an equal name cannot answer for it.
    static bool Shown(std::string_view name) {
        const Ref<Node> found = Page()->gameObject->Descendant(name);
        return found && found->IsActiveInHierarchy();
    }
    static std::string TextOf(std::string_view name) {
        return Page()->gameObject->Descendant<MyText>(name)->PlainContent();
    }
    // This is the live record, not a snapshot. A test that needs an amount from before a claim or
    // a hiring has to copy it first.
    static OfflineUIData& Record() { return *OfflineMgr::Instance().GetData(); }
    // Claimed coins are counted here while they travel to the balance, which lets a test read the
    // exact payment before it mixes with other coins.
    static double InFlight() { return EffectCtrl::Instance().awardCoinCount(); }
    /// The page's analytics since last asked, each as its name and property values.
    std::string OfflineEvents() {
        std::string seen;
        const Json answer = Do("events");
        for (const Json& event : *answer.Find("events")->As<Json::Items>()) {
            const std::string name = *event.Find("name")->As<std::string>();
            // Other parts of the game report events too; only these two names belong to the
            // claims. A gem claim after three hours reads "offline_ui_new diamond
            // 180;kd_cost_item_new offline 40 5;", with the values in the order they were
            // reported.
            if (name != "offline_ui_new" && name != "kd_cost_item_new") continue;
            seen += name;
            for (const Json::Member& property : *event.Find("properties")->As<Json::Members>()) {
                seen += " " + *property.second.As<std::string>();
            }
            seen += ";";
        }
        return seen;
    }
};

TEST_F(OfflineTest, ComingBackOffersTheEarningsFromTwoMinutesAwayButNotAfterTheClockWasSetBack) {
    Start();
    EXPECT_FALSE(Offered()) << "a new game has no stamp";
    struct Case {
        double seconds;
        bool offered;
    };
    // The absences do not add up: 60 and 119 seconds together pass two minutes, yet neither brings
    // an offer. The hour backwards must neither pay nor spoil the next measurement, which is why
    // the valid 120 seconds come last.
    for (const Case c : {Case{60, false}, Case{119, false}, Case{-kHour, false}, Case{120, true}}) {
        SCOPED_TRACE(c.seconds);
        Away(c.seconds);
        EXPECT_EQ(Offered(), c.offered);
    }
    EXPECT_EQ(Record().offlineTime, 2);
}

// All cases run in one game, so each round also shows that a finished claim does not block the
// offer of the next absence.
TEST_F(OfflineTest, EachClaimPaysItsShareOnceWhicheverButtonsArePressed) {
    Start();
    struct Case {
        const char* claim;
        int times;
        double gemsLeft;
        const char* events;
    };
    // The number after the claim is the multiple of the award: 1 for plain closing or an
    // unfinished ad, 2 after a watched ad, 3 for gems. The gem claim costs 40, so 45 leave 5.
    // Closing with btnClose after the ad still pays double but adds a continue event to the video
    // one.
    const Case cases[] = {
        {"tap backBtn", 1, 0, "offline_ui_new continue 180;"},
        {"tap btnClose", 1, 0, "offline_ui_new continue 180;"},
        {"ads watch\ntap adGetBtn\nwait 2\ntap showGetBtn", 2, 0, "offline_ui_new video 180;"},
        {"ads watch\ntap adGetBtn\nwait 2\ntap btnClose", 2, 0,
         "offline_ui_new video 180;offline_ui_new continue 180;"},
        // An ad that is not finished still pays what the plain claim pays.
        {"ads skip\ntap adGetBtn\nwait 0.5", 1, 0, "offline_ui_new video 180;"},
        {"grant gems 45\ntap gemGetBtn", 3, 5, "offline_ui_new diamond 180;kd_cost_item_new offline 40 5;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        Away(3 * kHour);
        ASSERT_TRUE(Offered());
        // Copied now, because the checks after the claim need the amount that was on offer.
        const double award = Record().awardNum;
        EXPECT_GT(award, 0);
        const double coinsBefore = PlayerMgr::Instance().GetItemNum(Item::Coin);
        // Asking empties the list, so events from the start and from earlier rounds do not end up
        // in this claim's text.
        OfflineEvents();
        Do(c.claim);
        EXPECT_FALSE(Offered());
        EXPECT_EQ(OfflineEvents(), c.events);
        // The payment is compared exactly here, while the coins are still in flight. Once they
        // have landed only a lower bound is checked, which leaves room for other coins that arrive
        // in the same two seconds.
        EXPECT_DOUBLE_EQ(InFlight(), award * c.times);
        EXPECT_EQ(Gems(), c.gemsLeft);
        RunSeconds(2);
        EXPECT_GE(PlayerMgr::Instance().GetItemNum(Item::Coin), coinsBefore + award * c.times);

        // Whatever else reaches the page or its controller now pays nothing more.
        Page()->OnBackBtnClick();
        Page()->OnShowGetBtnClick();
        Page()->OnGemGetBtnClick();
        // Both outcomes of an ad are delivered late, after the claim is settled. Together with the
        // direct calls above they cover answers that arrive when the buttons can no longer be
        // tapped.
        UICtrl::Instance().offlineUICtrl->WatchAdCallBack(false);
        UICtrl::Instance().offlineUICtrl->WatchAdCallBack(true);
        // The earlier coins have landed by now, so anything above zero would be a second payment.
        EXPECT_EQ(InFlight(), 0);
        EXPECT_EQ(Gems(), c.gemsLeft);
        Do("grant gems -100");
    }
}

TEST_F(OfflineTest, TheAdClaimCountsUpToTheDoubleAndLeavesOnlyTheCollectButtons) {
    Start();
    Away(3 * kHour);
    ASSERT_TRUE(Offered());
    const std::string doubled = ILocal::GetById("45", {UnitUtils::ConvertToUnit(Record().awardNum * 2, 2)});
    Do("tap adGetBtn\nwait 0.5");
    EXPECT_FALSE(Shown("adGetBtn"));
    EXPECT_FALSE(Shown("gemGetBtn"));
    EXPECT_TRUE(Shown("showGetBtn"));
    EXPECT_NE(TextOf("awardTxt"), doubled) << "still counting";
    Do("wait 1.5");
    // Two seconds after the tap the count must have ended on exactly twice the award in the
    // record.
    EXPECT_EQ(TextOf("awardTxt"), UnitUtils::ConvertToUnit(Record().awardNum * 2, 2));
}

TEST_F(OfflineTest, TooFewGemsLeaveThePageOpenAndSpendNothing) {
    Start();
    Away(3 * kHour);
    // The price is 40, so 39 is the largest amount that must still be refused.
    Do("grant gems 39\ntap gemGetBtn");
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Gems(), 39);
    EXPECT_EQ(InFlight(), 0);
    EXPECT_NE(Do("screen").ToString().find("Not enough gems"), std::string::npos);
}

TEST_F(OfflineTest, TheEarningsStopAtTwoHoursAndAtTwelveOnceTheHelperIsHired) {
    Start();
    Away(5 * kHour);
    ASSERT_TRUE(Offered());
    // Five hours are 300 minutes, which the cap cuts to 120. The helper's twelve hours would cover
    // them in full, so the agent award is 300 / 120, or 2.5 times, the plain one.
    EXPECT_EQ(Record().validOfflineTime, 120);
    EXPECT_DOUBLE_EQ(Record().awardNum, Data::saleMin * 120 * 0.5) << "half the world's income a minute";
    EXPECT_DOUBLE_EQ(Record().agentAwardNum, Record().awardNum * 300 / 120);
    EXPECT_TRUE(Shown("agentGetBtn"));

    // Raising the event stands for a completed purchase, so the test needs no shop. The hiring has
    // to reach the save, the button and the stated limit while the page stays open.
    OfflineUIEvent::onBuyOfflineAgentSuccess.Raise();
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::hasOfflineAgent), true);
    EXPECT_FALSE(Shown("agentGetBtn"));
    EXPECT_EQ(TextOf("maxOfflineTimeTxt"), ILocal::GetById("283", {"12"}));
    EXPECT_TRUE(Offered()) << "hiring leaves the page open";
    Do("tap backBtn");

    Away(13 * kHour);
    ASSERT_TRUE(Offered());
    // Thirteen hours are 780 minutes, one hour past the helper's limit, so this shows the new cap
    // at work and not just a longer absence.
    EXPECT_EQ(Record().validOfflineTime, 720);
    EXPECT_FALSE(Shown("agentGetBtn"));
    EXPECT_FALSE(Shown("agentHelperTxt"));
    EXPECT_EQ(TextOf("offlineDes"), ILocal::GetById("1112"));
}

TEST_F(OfflineTest, HiringTheHelperOnThePageLeavesItsOfferAsShownForTheAdAndTheGems) {
    Start();
    struct Case {
        const char* claim;
        int times;
    };
    // Five hours lie between the two caps. A shorter absence than two hours would earn the same
    // with or without the helper, and the test could not tell which amount was paid.
    for (const Case c : {Case{"grant gems 40\ntap gemGetBtn", 3}, Case{"tap adGetBtn\nwait 2\ntap showGetBtn", 2}}) {
        SCOPED_TRACE(c.claim);
        // Not hired yet.
        SaveFile::Save(SaveKey::hasOfflineAgent, false);
        // The first round hires the helper, which leaves a mark both in the save and in the live
        // record. Both have to be undone before the second round can start as not hired.
        Record().hasAgent = false;
        Away(5 * kHour);
        ASSERT_TRUE(Offered());
        const double shown = Record().awardNum;
        OfflineUIEvent::onBuyOfflineAgentSuccess.Raise();
        // Without this growth the claim check below would prove nothing, since the old and the new
        // amount would be equal.
        ASSERT_GT(Record().awardNum, shown) << "the record now has the helper's cap";
        Do(c.claim);
        EXPECT_DOUBLE_EQ(InFlight(), shown * c.times) << "the longer cap pays from the next absence on";
        RunSeconds(2);
    }
}

TEST_F(OfflineTest, TheCardThatLengthensTheCapLengthensWhatThePageSays) {
    // Five levels of six percent.
    Start("put pref Game_UpgradeLv_33 5\n");
    Away(5 * kHour);
    ASSERT_TRUE(Offered());
    // Five levels at six percent lengthen the cap by 30 percent: 120 x 1.3 = 156 minutes, which
    // the page gives as 2.6 hours.
    EXPECT_EQ(Record().validOfflineTime, 156);
    EXPECT_EQ(TextOf("maxOfflineTimeTxt"), ILocal::GetById("283", {"2.6"}));
}

TEST_F(OfflineTest, TheOfferComesAtMostOnceBetweenSavesAndNeverBeforeTheFarmIsNamed) {
    Do("ready\nwait 1");
    ASSERT_TRUE(ChangeNameMgr::Instance().isFirstChange());
    Away(3 * kHour);
    EXPECT_FALSE(Offered()) << "the farm has no name yet";
    // The check uses up its turn even when the missing name keeps the page closed. That is why
    // naming the farm and calling it again below still brings no offer.
    EXPECT_TRUE(PlayerMgr::Instance().hasShowOfflinePanel) << "the check has run all the same";

    ChangeNameMgr::Instance().SetIsFirstChangeName(false);
    UICtrl::Instance().offlineUICtrl->FristShowOfflinePanel();
    RunSeconds(0.5);
    EXPECT_FALSE(Offered()) << "no save since the last check";

    // Another absence brings the save that allows a new check, and by now the farm has its name.
    Away(3 * kHour);
    ASSERT_TRUE(Offered());
    Do("tap backBtn");
    UICtrl::Instance().offlineUICtrl->FristShowOfflinePanel();
    RunSeconds(0.5);
    EXPECT_FALSE(Offered());

    // The flag is static and outlives the test's game, so it is set only around the absence and
    // cleared before the check, which could end in a failure.
    UIGuide::isGuide = true;
    Away(3 * kHour);
    UIGuide::isGuide = false;
    EXPECT_FALSE(Offered()) << "not during the tutorial";
}

TEST_F(OfflineTest, AnOfferLeftOpenKeepsItsEarningsThroughAnotherAbsence) {
    Start();
    Away(3 * kHour);
    ASSERT_TRUE(Offered());
    const double award = Record().awardNum;
    // Five minutes are enough for an offer of their own, but the page is still open. The record
    // has to stay at 180 minutes, or the player would lose the larger award by leaving again.
    Away(300);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(Record().offlineTime, 180);
    Do("tap backBtn");
    EXPECT_DOUBLE_EQ(InFlight(), award);
}

/// The page shown with a record of the test's own.
class OfflinePageTest : public OfflineTest {
protected:
    // The page receives the address of the record, which is therefore a member that lasts through
    // the test. Each call shows the page again with changed values, without closing it in between.
    void Show(int minutes, bool hasAgent) {
        record.offlineTime = minutes;
        record.hasAgent = hasAgent;
        record.awardNum = 1234.5;
        VoUIPage::ShowPage<OfflineUIPanel>(PageData(&record));
        RunFrames();
    }
    OfflineUIData record;
};

TEST_F(OfflinePageTest, ThePageTellsHowLongThePlayerWasAwayAndWhatTheHelperWouldHaveMade) {
    Start();
    struct Case {
        int minutes;
        bool hasAgent;
        std::string away;
        std::string helper;  // empty: hidden
        std::string des;
    };
    // The number in the helper text is half the hours away, counted up to twelve: 200 minutes give
    // 1.67, shown as 1.7, and 1200 minutes give 6.0 and not 10. Ninety minutes stay below the
    // two-hour cap and get a text without a number. With the helper hired the line is hidden.
    const Case cases[] = {
        {200, false, ILocal::GetById("285", {"3", "20"}), ILocal::GetById("282", {"1.7"}), ILocal::GetById("288")},
        {180, false, ILocal::GetById("285", {"3", "0"}), ILocal::GetById("282", {"1.5"}), ILocal::GetById("288")},
        {1200, false, ILocal::GetById("285", {"20", "0"}), ILocal::GetById("282", {"6.0"}), ILocal::GetById("288")},
        {90, false, ILocal::GetById("285", {"1", "30"}), ILocal::GetById("1111"), ILocal::GetById("288")},
        {800, true, ILocal::GetById("285", {"13", "20"}), "", ILocal::GetById("1112")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        Show(c.minutes, c.hasAgent);
        EXPECT_EQ(TextOf("preOfflineTimeTxt"), c.away);
        EXPECT_EQ(Shown("agentHelperTxt"), !c.helper.empty());
        if (!c.helper.empty()) {
            EXPECT_EQ(TextOf("agentHelperTxt"), c.helper);
        }
        EXPECT_EQ(TextOf("offlineDes"), c.des);
        EXPECT_EQ(TextOf("maxOfflineTimeTxt"), ILocal::GetById("283", {c.hasAgent ? "12" : "2"}));
        EXPECT_EQ(TextOf("awardTxt"), ILocal::GetById("45", {UnitUtils::ConvertToUnit(1234.5, 2)}));
        EXPECT_EQ(TextOf("gemCountTxt"), "40");
        EXPECT_EQ(Shown("agentGetBtn"), !c.hasAgent);
        // The collect button belongs to the time after an ad, so a freshly shown offer must not
        // have it.
        EXPECT_FALSE(Shown("showGetBtn"));
    }
    Do("expect fits");
}

/// The helper's page, shown with the shop's record as the shop shows it.
class OfflineAgentPanelTest : public GameTest {
protected:
    // Passes the address of the test's record, so a later change to the record is there for the
    // page to read when it is shown again.
    void Show() {
        VoUIPage::ShowPage<OfflineAgentPanel>(PageData(&record));
        RunFrames();
    }
    static Ref<OfflineAgentPanel> Page() { return VoUIPage::GetPage<OfflineAgentPanel>(); }
    static bool Shown(std::string_view name) {
        const Ref<Node> found = Page()->gameObject->Descendant(name);
        return found && found->IsActiveInHierarchy();
    }
    OfflineAgentData record;
};

TEST_F(OfflineAgentPanelTest, ItSellsTheHelperAtTheRowsPriceUntilHiredAndScrollsItsBackground) {
    Do("ready");
    // The id selects the goods row that supplies the price, and the same id has to come back in
    // the purchase request below.
    record.SetGoodsId(6);
    Show();
    EXPECT_EQ(Page()->gameObject->Descendant<MyText>("costNumTxt")->PlainContent(), "$9.99")
        << "the goods row's price, before the store names one";
    EXPECT_TRUE(Shown("buyBtn"));
    EXPECT_FALSE(Shown("hasBuyImg"));

    List<int> requested;
    // Listening to the request shows what the tap asks for.
    const Subscription listening =
        OfflineAgentEvent::onBuyOfflineAgent.Add(Page(), [&](int goodsId) { requested.push_back(goodsId); });
    Do("tap buyBtn");
    listening.Cancel();
    EXPECT_EQ(requested, List<int>{6});
    // The purchase's answer shows the page afresh, which starts its scroll again.
    RunSeconds(0.5f);

    const Ref<Image> background = Page()->gameObject->Descendant<Image>("moveBg");
    // The scroll is measured as a difference, so it does not matter where the offset stood after
    // the page was shown again.
    const Vec2 before = background->offset;
    RunSeconds(1);
    EXPECT_NEAR(background->offset.x - before.x, 0.2f, 0.001f) << "a fifth of the picture a second";
    EXPECT_NEAR(background->offset.y - before.y, 0.2f, 0.001f);
    Do("tap backBtn");
    const Vec2 stopped = background->offset;
    RunSeconds(1);
    EXPECT_EQ(background->offset, stopped) << "hidden, it stops";

    record.SetHasBuyAgent(true);
    Show();
    EXPECT_FALSE(Shown("buyBtn"));
    EXPECT_TRUE(Shown("hasBuyImg"));
    Do("expect fits");
}

TEST_F(OfflineAgentPanelTest, HiredFromTheEarningsPageTheHiddenHelperPageComesBackWithTheHiredMark) {
    Do("ready");
    Show();
    Do("tap backBtn\nwait 1");
    ASSERT_FALSE(Page()->isActive());

    // What the shop's grant does: the record says hired, and the page's show step runs again.
    record.SetHasBuyAgent(true);
    // No record is passed here. The page still has the one from Show, and running its show step
    // again has to be enough to pick up the hired mark.
    Page()->Active();
    RunFrames();
    EXPECT_FALSE(Shown("buyBtn")) << "a second purchase must not be offered";
    EXPECT_TRUE(Shown("hasBuyImg"));
}

}  // namespace
}  // namespace fm
