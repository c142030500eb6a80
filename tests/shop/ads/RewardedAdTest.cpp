/*
 * Tests the rewarded ad from the request to the reward under each outcome of the ad service:
 * watched, skipped, none ready, and a card shown on the desktop. A test picks the outcome with an
 * "ads" command, asks for an ad with "ads show" and a position, lets time pass and then reads the
 * counts adsRewarded and adsUnrewarded, the events sent and the stored counters. The answer comes
 * on a later frame, so checks of the outcome need a wait first, except for an owner of no ads, who
 * is paid within the request. The last test covers the spinner that lies over an ad button.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Phone.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/save/TempValue.h"
#include "shop/ads/BtnLoading.h"
#include "shop/ads/ZqAdsInterface.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// Counts the focus and pause events that reach it.
struct Witness : Component {
    void OnFocus(bool /*focused*/) override { ++heard; }
    void OnPause(bool /*paused*/) override { ++heard; }
    int heard = 0;
};

class RewardedAdTest : public GameTest {
protected:
    // The events command gives what was sent since it was last asked, so asking here drops the
    // events of the start and AdEvents begins empty.
    RewardedAdTest() { Do("ready\nevents"); }

    // Both flags are static and would carry over into the next test, whose ads would then be paid
    // without being watched or be left out of the count towards the offer.
    ~RewardedAdTest() override {
        IGame::noAds = false;
        TempValue::dontShowNoAds = false;
    }

    /// The ad events since last asked, as "name:properties", and the attribution events as their name alone.
    std::string AdEvents() {
        List<std::string> seen;
        const Json answer = Do("events");
        for (const Json& event : *answer.Find("events")->As<Json::Items>()) {
            const std::string name = *event.Find("name")->As<std::string>();
            // Attribution events are kept whatever their name, while others need the prefix kd_ad.
            // The rest of the game's events thus cannot disturb the exact comparisons.
            if (*event.Find("kind")->As<std::string>() == "attribution") {
                seen.push_back(name);
            } else if (name.starts_with("kd_ad")) {
                seen.push_back(name + ":" + event.Find("properties")->ToString());
            }
        }
        return Join(seen, " ");
    }

    /// Watches so many ads to the end, one after another.
    void Watch(int count) {
        // The wait lets the answer to one ad arrive before the next is asked for.
        for (int i = 0; i < count; ++i) Do("ads show race\nwait 0.1");
    }

    static int Pref(const char* key) { return Preferences::GetInt(key); }
};

TEST_F(RewardedAdTest, AWatchedAdPaysOnceOnALaterFrameAndGivesTheSoundBack) {
    Do("ads show race");
    EXPECT_FALSE(AudioController::Instance().isAudioSwitchOn.Value()) << "silent while the ad plays";
    EXPECT_EQ(State("adsRewarded"), 0) << "the answer comes on a later frame";
    Do("wait 0.1");
    EXPECT_EQ(State("adsRewarded"), 1);
    EXPECT_TRUE(AudioController::Instance().isAudioSwitchOn.Value());
    EXPECT_TRUE(IGame::noAdsBtnHidden);
    EXPECT_EQ(AdEvents(), R"(kd_ad_btn_show_new:{"ad_pos":"race","ad_ready":"true"} kd_ad_show_new:{"ad_pos":"race"})");

    // The same answer again pays nothing more.
    Phone::Send("ZqAdsCallBack", "RewardCallBack", "true");
    // The repeated answer gets the same time as the first one had, so an unchanged count means
    // that it was ignored, not that it is still on its way.
    Do("wait 0.1");
    EXPECT_EQ(State("adsRewarded"), 1);
    EXPECT_EQ(AdEvents(), "");
}

TEST_F(RewardedAdTest, ASkippedAdEndsWithoutTheRewardAndCountsNothing) {
    Do("ads skip\nads show offline\nwait 0.1");
    EXPECT_EQ(State("adsRewarded"), 0);
    EXPECT_EQ(State("adsUnrewarded"), 1);
    // The button's event goes out with the request whatever the outcome. The second event,
    // kd_ad_show_new, is missing because the ad was not watched to its end.
    EXPECT_EQ(AdEvents(), R"(kd_ad_btn_show_new:{"ad_pos":"offline","ad_ready":"true"})");
    EXPECT_EQ(ISave::GetInt("Game_WathchNumReally"), 0);
    EXPECT_EQ(Pref("Game_WatchShowNoAdsNumber"), 0);
}

TEST_F(RewardedAdTest, WithNoAdReadyThePlayerIsToldAndNothingRuns) {
    Do("ads none\nads show login\nwait 0.2");
    Do("expect text No ad is ready yet");
    // The sum is 0 only if neither ending ran.
    EXPECT_EQ(State("adsRewarded") + State("adsUnrewarded"), 0);
    EXPECT_EQ(AdEvents(), R"(kd_ad_btn_show_new:{"ad_pos":"login","ad_ready":"false"})");

    // Nor does an ad that becomes ready later pay for the old request.
    Do("ads watch\nwait 0.2");
    EXPECT_EQ(State("adsRewarded"), 0);
}

TEST_F(RewardedAdTest, AnOwnerOfNoAdsIsPaidAtOnceAndCountsNothing) {
    IGame::noAds = true;
    Do("ads none\nads show race");
    EXPECT_EQ(State("adsRewarded"), 1) << "inside the request, although the service has no ad";
    EXPECT_TRUE(AudioController::Instance().isAudioSwitchOn.Value());
    Do("wait 0.2");
    EXPECT_EQ(State("adsRewarded"), 1);
    // For an owner ad_ready reads true even though the service has no ad, and no kd_ad_show_new
    // follows, since nothing was played.
    EXPECT_EQ(AdEvents(), R"(kd_ad_btn_show_new:{"ad_pos":"race","ad_ready":"true"})");
    EXPECT_EQ(ISave::GetInt("Game_WathchNumReally"), 0);
}

// Two stored counters work together here: Game_WatchShowNoAdsNumber counts the ads towards the
// next offer and goes back to 0 when it is made, and Game_ShowNoAdsNumber counts the offers.
TEST_F(RewardedAdTest, EveryThirdCountedAdOffersNoAdsAtMostThreeTimesADay) {
    Watch(2);
    EXPECT_EQ(Pref("Game_ShowNoAdsNumber"), 0);
    Watch(1);
    EXPECT_EQ(Pref("Game_ShowNoAdsNumber"), 1);
    EXPECT_EQ(Pref("Game_WatchShowNoAdsNumber"), 0);

    // An ad of the box shop's or the map box's counts for the lifetime, but not towards the offer.
    TempValue::dontShowNoAds = true;
    Watch(1);
    // A watched ad uses the flag up, so it spares one ad only.
    EXPECT_FALSE(TempValue::dontShowNoAds);
    EXPECT_EQ(Pref("Game_WatchShowNoAdsNumber"), 0);
    EXPECT_EQ(ISave::GetInt("Game_WathchNumReally"), 4);

    // Skipped, it keeps the flag for the next.
    TempValue::dontShowNoAds = true;
    // The last command sets the service back to ads that are watched, which the following Watch
    // calls rely on.
    Do("ads skip\nads show wood\nwait 0.1\nads watch");
    EXPECT_TRUE(TempValue::dontShowNoAds);
    Watch(1);
    // This ad was spared by the flag kept from the skipped one, so the next six start from 0.
    EXPECT_EQ(Pref("Game_WatchShowNoAdsNumber"), 0);

    // Six ads make two more offers, 1 + 2 = 3, which is the limit for the day.
    Watch(6);
    EXPECT_EQ(Pref("Game_ShowNoAdsNumber"), 3);
    // Another three would be due a fourth offer, but the count of offers stays at 3.
    Watch(3);
    EXPECT_EQ(Pref("Game_ShowNoAdsNumber"), 3);
    EXPECT_EQ(Pref("Game_WatchShowNoAdsNumber"), 0);
}

TEST_F(RewardedAdTest, WatchedAdsReportMilestonesThroughTheTokenMap) {
    // daysLogin is 1 on a new save.
    ASSERT_EQ(IGame::daysLogin, 1);
    Watch(5);
    // Reading the events also empties them, so what the next line finds can only come from the
    // sixth ad.
    EXPECT_EQ(AdEvents().find("AJZQ"), std::string::npos);
    Watch(1);
    EXPECT_NE(AdEvents().find("AJZQVideolow"), std::string::npos) << "the sixth ad ever";

    // Sets the lifetime count just below the milestone, so that one more ad is the tenth.
    ISave::SetInt("Game_WathchNumReally", 9);
    Do("ads show race\nwait 0.1");
    const std::string tenth = AdEvents();
    // AdEvents joins the names with a space, so this also checks that the two events follow each
    // other in this order.
    EXPECT_NE(tenth.find("AJZQVideohigh f3zrvu"), std::string::npos) << tenth;

    IGame::daysLogin = 2;
    // Starting from 4, one ad on the second day makes 5, and the event is expected along with it.
    ISave::SetInt("Game_Adjust_AD", 4);
    Watch(1);
    EXPECT_NE(AdEvents().find("b8fmkn"), std::string::npos);
    EXPECT_EQ(ISave::GetInt("Game_Adjust_AD"), 5);
    IGame::daysLogin = 3;
    Watch(1);
    EXPECT_EQ(ISave::GetInt("Game_Adjust_AD"), 5) << "counted on the second day alone";
}

TEST_F(RewardedAdTest, TheDesktopCardCanBeSkippedOrWatchedToItsEnd) {
    // Stands in the scene for the whole test, so it would hear a loss of focus or a pause from
    // either of the two ads.
    const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();
    Do("ads card\nads show race\nwait 2");
    Do("expect visible btnSkipAd\nexpect text stands in for an ad");
    const Json screen = Do("screen");
    ASSERT_EQ(screen.Find("buttons")->As<Json::Items>()->size(), 1u) << "the card takes every touch";
    Do("tap btnSkipAd\nwait 0.1\nexpect not visible btnSkipAd");
    EXPECT_EQ(State("adsUnrewarded"), 1);

    // No reward after 4.5 seconds but one after 4.5 + 0.6 = 5.1 puts the end of the card at about
    // five seconds.
    Do("ads show race\nwait 4.5");
    EXPECT_EQ(State("adsRewarded"), 0);
    Do("wait 0.6\nexpect not visible btnSkipAd");
    EXPECT_EQ(State("adsRewarded"), 1);
    EXPECT_TRUE(AudioController::Instance().isAudioSwitchOn.Value());
    EXPECT_EQ(witness->heard, 0) << "the game neither lost its focus nor paused";
}

// The world is changed one second into the card, while the request still waits for its answer.
TEST_F(RewardedAdTest, AnAdThatEndsAfterItsWorldHasClosedPaysNothing) {
    Do("ads card\nads show race\nwait 1");
    GameManager::Instance().LoadSceneBySceneName("mainScene1");
    Do("wait 1.5");
    // The old world has to be down by now, or the checks below would show nothing about an ad that
    // outlives it.
    ASSERT_FALSE(GameManager::Instance().IsWorldRunning());
    // Five more seconds outlast what was left of the card, so a late answer would have come by the
    // time the counts are read.
    Do("ready\nwait 5\nexpect not visible btnSkipAd");
    EXPECT_EQ(State("adsRewarded") + State("adsUnrewarded"), 0);
    EXPECT_TRUE(AudioController::Instance().isAudioSwitchOn.Value());
}

TEST_F(RewardedAdTest, ASpinnerCoversAnAdButtonWhileNoAdIsReady) {
    Do("ads none");
    const Ref<Node> button = Node::Create("adButton");
    const Ref<BtnLoading> loading = button->Add<BtnLoading>();
    // The button was created empty, so its single child is the spinner, made as soon as the
    // component was added.
    ASSERT_EQ(button->ChildCount(), 1);
    const Ref<Node> spinner = button->Child(0);
    EXPECT_TRUE(spinner->IsActive());

    // The service says when one is ready; a hidden button catches up once it is shown.
    button->SetActive(false);
    Do("ads watch\nwait 0.1");
    // IsActive asks for the spinner's own flag, not for its parents, so it still tells that the
    // news has not been taken in while the button is hidden.
    EXPECT_TRUE(spinner->IsActive());
    button->SetActive(true);
    EXPECT_FALSE(spinner->IsActive());

    // While its action needs no ad, the spinner stays away.
    loading->HiddenLoading();
    // With the spinner put away, neither the lack of an ad nor a message from the service may
    // bring it back.
    Do("ads none");
    Phone::Send("ZqAdsCallBack", "RewardLoaded", "");
    Do("wait 0.1");
    EXPECT_FALSE(spinner->IsActive());
    // Lifts the hiding and looks at the service again: no ad is ready, so the spinner is back at
    // once.
    loading->ShowLoading();
    EXPECT_TRUE(spinner->IsActive());
    // Hiding and showing reuse the one spinner; a second child would mean that a new one was made.
    EXPECT_EQ(button->ChildCount(), 1);
}

}  // namespace
}  // namespace fm
