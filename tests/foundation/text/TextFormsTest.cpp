/*
 * Pins the text forms of amounts, countdowns and dates. Amounts go through UnitUtils and are
 * compared as whole strings, so rounding, separators and unit letters are all fixed here. The date
 * test sets the engine clock and then asks ITime, which makes its results independent of the real
 * time.
 */
#include <set>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/text/ITime.h"
#include "foundation/text/UnitUtils.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

using TextFormsTest = EngineTest;

TEST_F(TextFormsTest, AmountsGetTheirUnitByTheirCountOfDigits) {
    // The unit is chosen before rounding: 999,999,999,999,999 has 15 digits and stays in the T
    // group, where 999.99 rounds to 1000T and not to 1q. The bubble form keeps four significant
    // digits, as in 5.000, 123.0 and 1.235M, but writes amounts such as 999,999 in full.
    const std::pair<std::string, const char*> cases[] = {
        {UnitUtils::ConvertToUnit(1'600'000, 0), "2M"},
        {UnitUtils::ConvertToUnit(12'500'000), "12.5M"},
        {UnitUtils::ConvertToUnit(3e9), "3B"},
        {UnitUtils::ConvertToUnit(1'230'000'000, 3), "1.23B"},
        {UnitUtils::ConvertToUnit(1e15), "1q"},
        // Just below a power of ten, where a logarithm rounds up to it.
        {UnitUtils::ConvertToUnit(999'999'999'999'999), "1000T"},
        {UnitUtils::ConvertToUnit(1e306), "1zz"},
        {UnitUtils::ConvertToUnit(-0.4), "0"},
        {UnitUtils::ConvertToUnit(-INFINITY), "-∞"},
        {UnitUtils::GetRewardString(1000), "1,000"},
        {UnitUtils::GetRewardString(100), "100"},
        {UnitUtils::GetRewardString(1'234'567.9), "1,234,567"},
        {UnitUtils::ConvertToMoneyBubbleUnit(0), "0"},
        {UnitUtils::ConvertToMoneyBubbleUnit(5), "5.000"},
        {UnitUtils::ConvertToMoneyBubbleUnit(123), "123.0"},
        {UnitUtils::ConvertToMoneyBubbleUnit(999'999), "999,999"},
        {UnitUtils::ConvertToMoneyBubbleUnit(1'234'567), "1.235M"},
        {UnitUtils::ConvertToMoneyBubbleUnit(-1'234'567), "-1.235M"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
    std::set<std::string_view> units;
    // Group n stands for 1000 to the power n, so group 5 is 1e15. Past group 60 the suffix falls
    // back to zz.
    for (int group = 1; group <= 60; ++group) units.insert(UnitUtils::Suffix(group));
    EXPECT_EQ(units.size(), 60U) << "sixty units, some of which differ only by case";
    EXPECT_STREQ(UnitUtils::Suffix(5), "q");
    EXPECT_STREQ(UnitUtils::Suffix(6), "Q");
    EXPECT_STREQ(UnitUtils::Suffix(60), "cd");
    EXPECT_STREQ(UnitUtils::Suffix(61), "zz");
}

TEST_F(TextFormsTest, CountdownsKeepTwoDigitsAndNeverGoBelowNothing) {
    EXPECT_EQ(ITime::TimeSecondToString(3725), "01:02:05");
    // Hours are not wrapped into days: 360,000 / 3600 gives 100, which simply takes a third digit.
    EXPECT_EQ(ITime::TimeSecondToString(360'000), "100:00:00");
    EXPECT_EQ(ITime::TimeSecondToString2(3599), "59:59");
    EXPECT_EQ(ITime::TimeSecondToString(-3), "00:00:00");
    EXPECT_EQ(ITime::TimeSecondToString2(-61), "00:00");
}

TEST_F(TextFormsTest, TheDayTurnsAtLocalMidnight) {
    const DateTime evening = DateTime::FromDate(2026, 1, 5, 18);
    engine->SetClock(evening);
    EXPECT_EQ(ITime::TimeFromTomorrow(), 21'600);
    EXPECT_EQ(ITime::TimeOfDay(), 64'800);
    // The result is the first time minus the second: midnight minus 18:00 is -64,800 seconds.
    EXPECT_EQ(ITime::TimeContrastSecond(evening.Date(), evening), -64'800);
    EXPECT_EQ(ITime::TimeContrastDay(evening, evening.Date()), 0.75);

    struct Case {
        const char* stamp;
        DateTime now;
        bool due;
    };
    // What counts is the calendar date, not the hours gone by: two minutes across midnight are
    // due, almost sixteen hours within one day are not. The last two cases share the day of the
    // month with their stamp, so comparing day numbers alone would fail.
    const Case cases[] = {
        {"2026-01-04 23:59:00", DateTime::FromDate(2026, 1, 5, 0, 1), true},
        {"2026-01-05 08:00:00", DateTime::FromDate(2026, 1, 5, 8), false},
        {"2026-01-05 08:00:00", DateTime::FromDate(2026, 1, 5, 23, 59, 59), false},
        {"2025-12-05 08:00:00", DateTime::FromDate(2026, 1, 5, 7), true},
        {"2026-01-05 08:00:00", DateTime::FromDate(2026, 2, 5, 9), true},
    };
    for (const Case& at : cases) {
        Preferences::SetString("Game_Space", at.stamp);
        engine->SetClock(at.now);
        EXPECT_EQ(ITime::LoginSpacing("Game_Space"), at.due) << at.stamp << " at " << at.now.ToString();
    }
    // A key with nothing stored returns the second argument.
    EXPECT_FALSE(ITime::LoginSpacing("never", false));

    // Stamps the key with the current clock, which the last case above left at 9:00 on 5 February.
    // Reordering the cases changes the text expected next.
    ITime::LoginSpaceComplete("Game_Space");
    EXPECT_EQ(Preferences::GetString("Game_Space"), "2026-02-05 09:00:00");
    EXPECT_FALSE(ITime::LoginSpacing("Game_Space"));
}

}  // namespace
}  // namespace fm
