/*
 * Checks the small services the game is built on, among them number and time texts, stored values,
 * enciphered files, the scheduler, singletons and delays. The tests stand alone, each with its own
 * fixture, and move the clock and the frames themselves. Several compare Log::ErrorCount at the
 * end, because these services often log a failure and answer with a fallback; a wrong count means
 * that a failure went unreported or a harmless case was reported.
 */
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/SchedulerMgr.h"
#include "foundation/save/FileUtils.h"
#include "foundation/save/IJson.h"
#include "foundation/save/ISave.h"
#include "foundation/text/DataUtils.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/ITime.h"
#include "foundation/text/TimeUtils.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/util/ConfigUtil.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/GOUtil.h"
#include "foundation/util/TweenUtil.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, AmountsAndTimesReadWell) {
    // Below a million the fraction is cut, so 999,999.9 reads 999,999. Above it the unit is chosen
    // before rounding: 999.999999M reads 1000M. ConvertToUnit drops trailing zeros and the bubble
    // form keeps them, hence 1M against 10.000M. 360,125 s is 100 x 3600 + 2 x 60 + 5, so hours
    // run past 24, while TimeSecondToString2 drops the hour of 3725 s. 93,605 s is a day, two
    // hours and five seconds, and the zero minutes are left out. In the last case D2 pads 7 to 07,
    // and an inserted {0} is not expanded again.
    const std::pair<std::string, const char*> cases[] = {
        {UnitUtils::ConvertToUnit(999'999.9), "999,999"},
        {UnitUtils::ConvertToUnit(1e6), "1M"},
        {UnitUtils::ConvertToUnit(1'234'567), "1.23M"},
        {UnitUtils::ConvertToUnit(2e7, 0), "20M"},
        {UnitUtils::ConvertToUnit(999'999'999), "1000M"},
        {UnitUtils::ConvertToUnit(1e180), "1cd"},
        {UnitUtils::ConvertToUnit(2.5e184), "25zz"},
        {UnitUtils::ConvertToUnit(-1'500'000), "-1.5M"},
        {UnitUtils::ConvertToUnit(-123'456), "-123,456"},
        {UnitUtils::ConvertToUnit(INFINITY), "∞"},
        {UnitUtils::ConvertToUnit(NAN), "--"},
        {UnitUtils::ConvertToMoneyBubbleUnit(0.5), "0.5000"},
        {UnitUtils::ConvertToMoneyBubbleUnit(12'005), "12,005"},
        {UnitUtils::ConvertToMoneyBubbleUnit(1e7), "10.000M"},
        {EasyCode::GetLongString(999'999), "1000.0K"},
        {EasyCode::GetLongString(2'000'000'000'000), "2000.0B"},
        {ITime::TimeSecondToString(360'125), "100:02:05"},
        {ITime::TimeSecondToString2(3725), "02:05"},
        {TimeUtils::GetAgoText(TimeUtils::GetTimeStamp() - 7300), "2小时前"},
        {TimeUtils::GetDurationText(93'605), "1天2小时5秒"},
        {TimeUtils::GetDurationText(0), "0秒"},
        // Noon, so that no time zone moves it to another day.
        {TimeUtils::GetDateText(3 * 86'400 + 43'200), "1970年1月4日"},
        {std::to_string(DataUtils::ScientificCountingConvert("1.5E+3")), "1500"},
        {std::to_string(DataUtils::ScientificCountingConvert("-42")), "-42"},
        {ILocal::Format("{1} {{{0:D2}}}", {"7", "{0}"}), "{0} {07}"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
    EXPECT_ANY_THROW(DataUtils::ScientificCountingConvert("lots"));
    EXPECT_EQ(Log::ErrorCount(), 0);
    // A placeholder without an argument stays in the text and is logged as one error, whereas the
    // failed number parse above throws and logs nothing.
    EXPECT_EQ(ILocal::Format("{0} of {1}", {"3"}), "3 of {1}");
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(ServicesTest, ADailyGateOpensAtMidnightAndAfterAMonth) {
    EXPECT_TRUE(ITime::LoginSpacing("gate"));
    ITime::LoginSpaceComplete("gate");
    const DateTime done = Time::Now();
    // 0.6 days are 14 h 24 min and 0.63 days about 15 h 7 min, so midnight falls between them only
    // if the clock starts between about 08:53 and 09:36; the test depends on that. After 31 days
    // the day of the month may be the same again, which must not keep the gate shut.
    for (const auto& [days, due] : {std::pair{0.6, false}, {0.63, true}, {31.0, true}}) {
        engine->SetClock(done.AddDays(days));
        EXPECT_EQ(ITime::LoginSpacing("gate"), due) << days;
    }
}

TEST_F(ServicesTest, StoredValuesComeBackAfterARestartAndMalformedOnesAreAbsent) {
    EngineOptions options = DefaultOptions();
    options.saveDir = tempDir + "/save";
    Restart(options);
    const DateTime now = Time::Now();
    EXPECT_EQ(ISave::GetInt("absent", 5), 5);
    // The first read stored its default, so a different default no longer matters.
    EXPECT_EQ(ISave::GetInt("absent", 9), 5);
    ISave::SetIntList("list", List<int>{4, 0, 17});
    ISave::SetVector3("vector", {1.26f, 2, -3.5f});
    // Dates are kept in whole seconds: the 0.9 is cut, not rounded, and now itself comes back. The
    // vector above keeps one decimal, so 1.26 becomes 1.3.
    ISave::SetDateTime("date", now.AddSeconds(0.9));
    Preferences::SetString("bad", "4,,x");
    engine->Quit();

    Restart(options);
    EXPECT_EQ(Preferences::GetString("list"), "4,0,17");
    EXPECT_EQ(*ISave::GetIntList("list"), (List<int>{4, 0, 17}));
    EXPECT_EQ(ISave::GetVector3("vector", {}), Vec3(1.3f, 2, -3.5f));
    EXPECT_EQ(ISave::GetDateTime("date", {}), now);

    EXPECT_TRUE(ISave::GetIntList("bad")->empty());
    EXPECT_EQ(ISave::GetVector3("bad", kUp), kUp);
    EXPECT_EQ(ISave::GetDateTime("bad", now), now);
    EXPECT_TRUE(ITime::LoginSpacing("bad"));
    // One error for each of the four reads of the malformed text; LoginSpacing treats it like a
    // gate never passed and opens.
    EXPECT_EQ(Log::ErrorCount(), 4);
}

// A small record for the file test; FM_RECORD names the fields that IJson writes and reads.
struct Note {
    std::string words;
    int stars = 0;
    FM_RECORD(words, stars)
};

TEST_F(ServicesTest, ARecordGoesThroughAnEncipheredFile) {
    const std::string path = tempDir + "/notes/one.json";
    ASSERT_TRUE(IJson::Write(path, Note{"say \"hi\"", 3}, "key"));
    EXPECT_EQ(IJson::Read<Note>(path, "key").value().words, "say \"hi\"");
    // A wrong key has to give no record at all, not one filled with garbage.
    EXPECT_FALSE(IJson::Read<Note>(path, "wrong"));
    EXPECT_EQ(RoUtils::FileUtils::GetFiles(tempDir, ".json"), List<std::string>{path});
    // The list alternates keys and values: a with a lone quote, which gets escaped, and b with a
    // number, which stays unquoted.
    EXPECT_EQ(IJson::StringToJson(List<Json>{{"a"}, {"\""}, {"b"}, {std::int64_t{2}}}), R"({"a":"\"","b":2})");
}

TEST_F(ServicesTest, TheServerClockMovesTheStampsButNotHowLongAgoTheyLie) {
    const std::int64_t before = TimeUtils::GetTimeStamp();
    TimeUtils::SetServerTime(before + 3600);
    EXPECT_EQ(TimeUtils::GetTimeStamp(), before + 3600);
    // The stamps are an hour ahead here, so the text must measure from the shifted clock too, and
    // 61 s count as one full minute. Against the unshifted clock this stamp would lie 3539 s in
    // the future.
    EXPECT_EQ(TimeUtils::GetAgoText(TimeUtils::GetTimeStamp() - 61), "1分钟前");
    TimeUtils::SetServerTime(before);
    EXPECT_EQ(TimeUtils::GetTimeStamp(), before);
}

TEST_F(ServicesTest, FilesAndFoldersAreSavedCopiedMovedClearedAndDeleted) {
    using RoUtils::FileUtils;
    const std::string first = tempDir + "/first";
    const std::string copy = tempDir + "/copy";
    const std::string moved = tempDir + "/moved";
    const List<std::uint8_t> bytes{0, 255, 7};
    ASSERT_TRUE(FileUtils::SaveBytes(first + "/deep/one.bin", bytes));
    EXPECT_EQ(FileUtils::LoadBytes(first + "/deep/one.bin").value(), bytes);
    EXPECT_FALSE(FileUtils::LoadBytes(first + "/deep"));

    ASSERT_TRUE(FileUtils::CopyFolder(first, copy));
    ASSERT_TRUE(FileUtils::MoveFolder(copy, moved));
    EXPECT_EQ(FileUtils::GetFiles(tempDir, ".bin"),
              (List<std::string>{first + "/deep/one.bin", moved + "/deep/one.bin"}));

    ASSERT_TRUE(FileUtils::ClearFolder(first));
    // is_empty throws on a missing path, so this also shows that clearing keeps the folder itself.
    EXPECT_TRUE(std::filesystem::is_empty(first));
    ASSERT_TRUE(FileUtils::DeleteFolder(moved));
    EXPECT_TRUE(FileUtils::GetFiles(tempDir, ".bin").empty());
}

TEST_F(ServicesTest, ASchedulerEntryMayRemoveItselfWithoutHarmingItsNeighbour) {
    Node::Create("scheduler")->Add<SchedulerMgr>();
    int once = 0;
    int ticks = 0;
    // The callback removes its own entry while the scheduler is running it, which must not make
    // the other entry miss a tick.
    const int tag = SchedulerMgr::scheduleOnce(0.5f, {Owner::WholeRun(), [&](Scheduler& self) {
                                                          ++once;
                                                          SchedulerMgr::removeByTag(self.tag);
                                                      }});
    SchedulerMgr::schedule(1, {Owner::WholeRun(), [&](Scheduler&) { ++ticks; }});
    RunSeconds(3.2f);
    // The first tag handed out is 1001. The second entry fires at 1, 2 and 3 seconds, so the run
    // of 3.2 seconds holds three ticks.
    EXPECT_EQ(tag, 1001);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(SchedulerMgr::removeByTag(tag));
}

TEST_F(ServicesTest, ASchedulerDropsAnEntryWhoseOwnerIsGoneAndRefusesOneThatCouldNeverEnd) {
    Node::Create("scheduler")->Add<SchedulerMgr>();
    const Ref<Node> button = Node::Create("button");
    int ticks = 0;
    int kept = 0;
    const int gone = SchedulerMgr::schedule(0, {button, [&](Scheduler&) { ++ticks; }});
    // The limit of 3 ends this entry after about 0.3 s, although the run leaves room for more.
    SchedulerMgr::schedule(0.1f, {Owner::WholeRun(), [&](Scheduler&) { ++kept; }}, 3);
    RunFrames(2);
    button->DestroyNow();
    RunSeconds(0.5f);
    EXPECT_EQ(ticks, 2) << "a zero interval fires on every frame";
    EXPECT_EQ(kept, 3);
    EXPECT_FALSE(SchedulerMgr::getSchedulerByTag(gone));
    EXPECT_EQ(Log::ErrorCount(), 0);

    const int never = SchedulerMgr::schedule(1, {Owner::WholeRun(), [&](Scheduler&) { ++ticks; }}, 0);
    // The button's entry, the limited one and this one take three tags in a row, so a refused
    // entry uses one up as well.
    EXPECT_EQ(never, gone + 2) << "its tag is still never handed out again";
    EXPECT_FALSE(SchedulerMgr::getSchedulerByTag(never));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(ServicesTest, AMonoSingletonAdoptsTheNodeOfItsNameAndComesBackWhenDestroyed) {
    const Ref<Node> home = Node::Create("MonoCtrl");
    // A node with the right name is taken over; once it is destroyed, the next Instance() call
    // makes a new node of that name.
    EXPECT_EQ(MonoCtrl::Instance().node, home);
    home->DestroyNow();
    EXPECT_EQ(MonoCtrl::Instance().node->Name(), "MonoCtrl");

    MonoCtrl::Instance().node->DestroyNow();
    const Ref<Node> first = Node::Create("first");
    first->Add<MonoCtrl>();
    Node::Create("second")->Add<MonoCtrl>();
    List<std::string> lines;
    Log::SetListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Neither node bears the name, so the first component found wins. The second call adds no log
    // line, which leaves a single one, saying that more than one of this type exists.
    EXPECT_EQ(MonoCtrl::Instance().node, first);
    EXPECT_EQ(MonoCtrl::Instance().node, first);
    // The listener refers to the local variable lines and must be gone before that goes out of
    // scope.
    Log::SetListener({});
    EXPECT_EQ(lines, List<std::string>{"该类型存在不止一个"});
}

TEST_F(ServicesTest, ObjectsAreMadeByPathAndMissesAreOnlyLogged) {
    WriteAsset("Things/sign.xml", "<node/>");
    EXPECT_EQ(GOUtil::CreateGO("Things/sign", "Signs", false)->Path(), "Signs/sign");
    // An empty path is a quiet miss; the three calls after it and the vector with only two numbers
    // log one error each, which makes four.
    EXPECT_FALSE(GOUtil::CreateGO("", false));
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_FALSE(GOUtil::CreateGO("Things/nothing", false));
    EXPECT_FALSE(GOUtil::CreateGO("sign", true));
    EXPECT_FALSE(GOUtil::CreateGO("Things/sign", "", false));
    EXPECT_EQ(ConfigUtil::VecStrToVec3("1,2"), Vec3{});
    EXPECT_EQ(Log::ErrorCount(), 4);
}

TEST_F(ServicesTest, WeightedDrawsNeverRepeatOrPickWhatWeighsNothing) {
    for (int i = 0; i < 50; ++i) {
        // The result is an index. In the next call three draws without repeats meet exactly three
        // entries with weight, so the outcome is 0, 2 and 3 whatever is drawn, in ascending order.
        EXPECT_EQ(EasyCode::GetWeight({0, 5, 0}), 1);
        EXPECT_EQ(EasyCode::GetWeight({3, 0, 6, 1}, 3, true), (List<int>{0, 2, 3}));
    }
}

TEST_F(ServicesTest, ADelayIsSkippedOnceItsOwnerIsGone) {
    const Ref<Node> gone = Node::Create("gone");
    const Ref<Node> bouncing = Node::Create("bouncing");
    std::string ran;
    // Both delays fall due at the same moment and differ only in the fate of their owner.
    TweenUtil::Delay(gone, 0.2f, [&] { ran += "gone"; });
    TweenUtil::Delay(bouncing, 0.2f, [&] { ran += "kept"; });
    TweenUtil::TweenBedRoom(bouncing);
    gone->Destroy();
    RunSeconds(0.2f);
    // The bounce stands at 1.2 after 0.2 s and is back at 1 by 0.5 s.
    EXPECT_NEAR(bouncing->LocalScale().x, 1.2f, 0.01f);
    RunSeconds(0.3f);
    EXPECT_EQ(ran, "kept");
    EXPECT_EQ(bouncing->LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace fm
