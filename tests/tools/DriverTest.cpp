/*
 * Sends text commands to the driver and checks its JSON answers, its refusals and the state left
 * behind. Two components help from inside the scene: one records the callbacks it gets in order,
 * the other logs an error after a set time. The records are read between runs of frames, so the
 * tests also pin down when a callback comes, not only that it comes. The last test writes broken
 * assets and checks them without the driver.
 */
#include "app/AssetChecks.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Store.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace fm {
namespace {

using DriverTest = GameTest;

struct Witness : Component {
    static void Describe(Schema& schema) {
        // The ads test expects both of these to be reached by name, on a node called
        // "ZqAdsCallBack"; renaming one here would leave the record empty.
        schema.Method("RewardCallBack", &Witness::Hear);
        schema.Method("RewardLoaded", &Witness::Loaded);
    }
    void Hear(const std::string& text) { heard.push_back(text); }
    void Loaded(const std::string&) { Hear("loaded"); }
    void OnFocus(bool focused) override { Hear(focused ? "focus" : "blur"); }
    // Cutting 11 characters drops the date: "2026-01-05 09:00:02" becomes "09:00:02".
    void OnPause(bool paused) override { Hear((paused ? "pause " : "resume ") + Time::Now().ToString().substr(11)); }
    // Taking also empties the list, so each check sees only what came since the one before.
    std::string Take() { return Join(std::exchange(heard, {}), ", "); }

    List<std::string> heard;
};

TEST_F(DriverTest, ScreenListsWhatThePlayerCanSeeAndReach) {
    const Json screen = Do("scene switchboard\nscreen");
    const auto& texts = *screen.Find("texts")->As<Json::Items>();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].ToString(),
              R"({"path":"canvas/title","text":"Hello farm","rect":[70,305,400,50],"clipped":false})");

    List<std::string> buttons;
    for (const Json& button : *screen.Find("buttons")->As<Json::Items>()) {
        // Only the last part of each path is kept, so the two rows read alike and are told apart
        // by their order.
        buttons.push_back(Split(*button.Find("path")->As<std::string>(), '/').back() + "=" +
                          button.Find("enabled")->ToString());
    }
    EXPECT_EQ(Join(buttons, " "), "lamp=true locked=false row=true row=true");
    // A covered button is missing from the list above, and tapping it fails with the name of what
    // lies on top.
    EXPECT_NE(ErrorOf("tap covered").find("\"canvas/cover\" would take the touch"), std::string::npos);
}

TEST_F(DriverTest, BadCommandsAreRefusedAndTakeNoTime) {
    Do("scene switchboard");
    const double time = State("time");
    // Each line is sent alone, so that one refusal cannot hide another. Some are well formed but
    // cannot be carried out: /dev/null is no folder, so no picture can be written below it.
    for (const char* line : {"dance",
                             "wait",
                             "wait -1",
                             "wait nan",
                             "wait 1 2",
                             "hold lamp",
                             "drag 1,1",
                             "tap",
                             "ads x",
                             "put pref a {",
                             "get a",
                             "size 0x5",
                             "expect luck == 1",
                             "until coins",
                             "show Nothing",
                             "scene nowhere",
                             "quit now",
                             "monkey -1",
                             "monkey for",
                             "monkey 5 seed x",
                             "shot /dev/null/a.png",
                             "world 2",
                             "look 1,1",
                             "look 1"}) {
        EXPECT_NE(ErrorOf(line), "") << line;
    }
    // Compared exactly: a refused line may not run even one frame.
    EXPECT_EQ(State("time"), time);
}

TEST_F(DriverTest, AwayPausesAroundTheMoveOfTheClock) {
    Do("scene switchboard");
    const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();
    // The clock goes from 09:00:02 to 10:00:02 with 3600 s and back to 08:00:02 with -7200 s. The
    // pause must still read the old time and the resume the new one, or a component could not tell
    // how long it was away.
    Do("wait 2\naway 3600\naway -7200");
    EXPECT_EQ(witness->Take(),
              "blur, pause 09:00:02, resume 10:00:02, focus, blur, pause 10:00:02, resume 08:00:02, focus");
}

TEST_F(DriverTest, AdsAndPurchasesAreAnsweredAsScripted) {
    Do("scene switchboard\nads none");
    const Ref<Witness> witness = Node::Create("ZqAdsCallBack")->Add<Witness>();
    Store::Open({{"gems"}});
    Store::OnFinished().Add(witness, [&](auto&, PurchaseOutcome o) { witness->Hear(ToText(static_cast<int>(o))); });
    // Under "ads none" this request stays unanswered. The "loaded" of the first row below comes
    // only in the frames after "ads watch".
    Phone::Call("initZqSDK", {""});
    EXPECT_FALSE(Phone::Call("isZqRewardLoaded"));
    RunFrames();

    for (const auto& [commands, expected] : {std::pair{"ads watch\nstore buy", "loaded, true, 0"},
                                             {"ads skip\nstore cancel", "false, 1"},
                                             {"ads watch\nstore fail", "true, 2"}}) {
        Do(commands);
        Phone::Call("showZqRewardAd", {"race"});
        Store::Purchase("gems");
        // Neither the ad nor the purchase answers within the call itself; the answers come in the
        // frames that follow.
        EXPECT_EQ(witness->Take(), "");
        RunFrames(2);
        EXPECT_EQ(witness->Take(), expected);
    }

    // The properties go in as JSON text and come out as an object, with their keys in the order
    // given, not sorted.
    Phone::Call("TAEventPropertie", {"sale", R"({"b":"1","a":"2"})"});
    EXPECT_EQ(Do("events").Find("events")->ToString(),
              R"([{"name":"sale","properties":{"b":"1","a":"2"},"kind":"analytics"}])");
    // Reading the events above also took them away.
    Do("expect not event sale");
}

/// Logs an error once it has run so long.
struct TimeBomb : Component {
    void OnUpdate() override {
        // The flag is set only once the time is up, and then keeps the error from being logged
        // again in each later frame.
        if ((seconds -= Time::Delta()) < 0 && !std::exchange(done, true)) Log::Error("the bomb went off");
    }
    float seconds = 20;
    bool done = false;
};

TEST_F(DriverTest, TheMonkeyStopsAtTheFirstErrorAndWhereNothingCanBeTouched) {
    WriteAsset("worlds/blocked.xml",
               R"(<scene><node name="canvas"><Canvas/><rect name="veil" anchor="fill"><Image/></rect></node></scene>)");
    Do("scene switchboard");
    Node::Create("bomb")->Add<TimeBomb>();
    const std::string error = ErrorOf("monkey for 60 seed 3");
    EXPECT_NE(error.find("the bomb went off; the last moves: "), std::string::npos) << error;
    // The bomb goes off after about 20 s, so a time below 25 shows that the monkey did not play
    // out its 60.
    EXPECT_LT(State("time"), 25);

    // Thirty seconds with nothing to touch are borne; sixty are an error.
    Do("scene blocked\nmonkey for 30");
    EXPECT_NE(ErrorOf("monkey for 60").find("a page has covered the screen"), std::string::npos);
}

TEST_F(DriverTest, AnotherRunSharesTheSaveAndTheClock) {
    Preferences::SetInt("a", 1);
    // The 60 puts the other run's clock a minute ahead, from 09:00 to 09:01. What it writes must
    // outlast its "kill".
    EXPECT_TRUE(
        RunApart("scene switchboard\nexpect pref a == 1\nexpect clock == 2026-01-05 09:01:00\nput pref a 2\nkill", 60));
    Do("expect pref a == 2");
    // The preference is 2 by now, so the other run fails and reports it.
    EXPECT_FALSE(RunApart("expect pref a == 1"));
}

TEST_F(DriverTest, AssetCheckListsEveryBrokenAssetWithItsPlace) {
    WriteAsset("Bad/a.xml", "<node>\n<Nonsense/></node>");
    WriteAsset("Bad/b.xml", "<model>\n\n<box size='big'/></model>");
    WriteAsset("Bad/c.xml", "<scene><node>\n<Image sprite='Bad/none'/></node></scene>");
    WriteAsset("Bad/d.svg", "<svg");
    WriteAsset("Bad/e.xml", "<poem/>");
    WriteAsset("Worse/f.lib.xml", "<library>\n<asset");
    const std::string problems = Join(CheckAssets().Problems(), "\n");
    for (const char* place : {"a.xml:2:", "b.xml:3:", "c.xml:2:", "d.svg:1:", "e.xml:1:", "f.lib.xml:2:"}) {
        EXPECT_NE(problems.find(place), std::string::npos) << place << " is not in\n" << problems;
    }
}

}  // namespace
}  // namespace fm
