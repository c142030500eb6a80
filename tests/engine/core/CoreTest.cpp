/*
 * Checks the basic tools that the rest builds on: number text, rotations, dates, ordered
 * containers, the frame clock and random numbers. The first four tests call plain functions and
 * types. The last two need a running engine, because stepping it moves the clock and restarting it
 * rewinds the random sequences.
 */
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using CoreTest = EngineTest;

TEST(Strings, NumbersReadAsPeopleWriteThem) {
    // Rounding follows the decimal that a person sees: 1.005 is stored slightly below its value,
    // yet gives 1.01. Halves round away from zero, and a result of zero loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(1.2f * 100), "120"}, {ToText(0.1 + 0.2), "0.3"}, {ToText(1.5e20), "1.5E+20"}, {ToText(-0.0), "0"},
        {ToFixed(1.005, 2), "1.01"}, {ToFixed(2.5, 0), "3"},     {ToFixed(-0.01, 1), "0.0"},  {ToText(true), "True"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
    // Unlike ToText, which shortens this sum to 0.3, the exact text must read back as the same
    // double.
    EXPECT_EQ(ParseDouble(ToExactText(0.1 + 0.2)), 0.1 + 0.2);
    EXPECT_EQ(ParseDouble(" 1.5E+20 "), 1.5e20);
    for (const char* bad : {"", "1,5", "12x", "nan", "inf", "1e999"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
    EXPECT_FALSE(ParseInt("3000000000"));
}

TEST(Math, CastsSaturateAndRotationsAreLeftHanded) {
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(ToInt64(-1e30), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);

    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Angles come back within 0 to 360, so -10 returns as 350.
    EXPECT_LT(Distance(ToEuler(FromEuler({45, 135, -10})), {45, 135, 350}), 1e-3f);
    EXPECT_LT(Distance(LookRotation({1, 0, 1}) * kForward, Normalized({1, 0, 1})), 1e-5f);

    // The lengths are 1 and 3, so the length halfway is 2.
    const Vec3 halfWay = Slerp(kForward, -3.0f * kForward, 0.5f);
    EXPECT_NEAR(glm::length(halfWay), 2, 1e-4f);
    EXPECT_NEAR(halfWay.y, 0, 1e-4f) << "opposite directions turn over the ground";
}

TEST(DateTime, CountsTicksFromYearOneAndRefusesWhatIsNoDate) {
    // Ticks are 100 ns: 719,162 days of 86,400 s, times ten million.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).ticks, 621'355'968'000'000'000);
    const DateTime date = *DateTime::Parse("2024-03-01 07:05:09");
    // 2024 is a leap year, so 31 + 29 + 1 = 61.
    EXPECT_EQ(date.DayOfYear(), 61);
    EXPECT_EQ(date.AddDays(-1).ToString(), "2024-02-29 07:05:09");
    EXPECT_EQ(date.AddSeconds(1e300).ticks, DateTime::kMaxTicks);
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "0000-01-01 00:00:00", "yesterday"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Containers, KeepTheirOrderAndFaultOnAMiss) {
    OrderedMap<int, int> map{{9, 0}, {2, 0}, {5, 0}};
    // A key that is removed and set again goes to the end, so 9 follows 2 and 5. Clearing the map
    // must leave the copy as it was.
    map.Remove(9);
    map[9] = 1;
    const OrderedMap<int, int> copy = map;
    map.Clear();
    List<int> keys;
    for (const auto& [key, value] : copy) keys.push_back(key);
    EXPECT_EQ(keys, (List<int>{2, 5, 9}));
    EXPECT_THROW(copy.At(4), Fault);
    EXPECT_THROW(keys[-1], Fault);
    EXPECT_THROW(keys[3], Fault);
}

TEST_F(CoreTest, AStallIsCappedForTheGameButNotForTheClock) {
    const DateTime before = Time::Now();
    engine->Step(10);
    // A long stall would otherwise move the game by 10 s in one step; the wall clock still takes
    // the full time.
    EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
    EXPECT_DOUBLE_EQ(Time::Now().SecondsSince(before), 10);
}

TEST_F(CoreTest, DecorationDoesNotDisturbTheGamesChance) {
    const float undisturbed = Random::Game().Value();
    // The restart begins the game's sequence again, so its first value must match even after a
    // draw from the other generator.
    Restart(DefaultOptions());
    Random::Decoration().Value();
    EXPECT_EQ(Random::Game().Value(), undisturbed);
    EXPECT_EQ(Random::Game().Range(0, 0), 0);
}

}  // namespace
}  // namespace fm
