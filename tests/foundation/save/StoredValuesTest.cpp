/*
 * Stores values through ISave, SaveFile and Preferences and reads them back, both directly and
 * through scripts run with RunApart. The first test follows good values across restarts, including
 * what their text form loses. The second feeds malformed text to each reader and expects the
 * fallback plus one logged error per read.
 */
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class StoredValuesTest : public GameTest {
protected:
    // The world file and the scene option must be in place before Reopen, and the scene command
    // comes last because it needs the reopened game.
    StoredValuesTest() {
        WriteAsset("worlds/empty.xml", "<scene/>");
        options.scene = "empty";
        Reopen();
        Do("scene empty");
    }
};

TEST_F(StoredValuesTest, WhatIsStoredComesBackAfterARestart) {
    // The extra 0.9 seconds shows that the stored text drops the fraction: it reads 23:59:59,
    // where rounding up would move it to the next month.
    const DateTime lastSecond = DateTime::FromDate(2024, 1, 31, 23, 59, 59).AddSeconds(0.9);
    ISave::SetInt("Game_count", 7);
    ISave::SetFloat("Game_share", 0.25f);
    ISave::SetString("Game_name", "Sunny Acres");
    ISave::SetIntList("Game_list", List<int>{4, 0, 17});
    ISave::SetIntList("Game_none", List<int>{});
    ISave::SetVector3("Game_spot", {1.25f, 2, -3.5f});
    ISave::SetDateTime("Game_when", lastSecond);
    SaveFile::Save(SaveKey::worldLevelKey, 3);
    RunFrames(1);
    EXPECT_EQ(ISave::GetDateTime("Game_when", {}), lastSecond) << "within the run nothing is rounded";

    ASSERT_TRUE(RunApart(R"drive(
expect pref Game_list == "4,0,17"
expect pref Game_none == ""
expect pref Game_spot == "(1.3, 2.0, -3.5)"
expect pref Game_when == "2024-01-31 23:59:59"
restart
expect pref Game_count == 7
expect pref Game_name == "Sunny Acres"
expect save worldLevelKey == 3
restart kill
expect pref Game_share == 0.25
expect errors == 0
)drive"));

    EXPECT_EQ(ISave::GetInt("Game_count", 0), 7);
    EXPECT_EQ(ISave::GetFloat("Game_share", 0), 0.25f);
    EXPECT_EQ(ISave::GetString("Game_name"), "Sunny Acres");
    EXPECT_EQ(*ISave::GetIntList("Game_list"), (List<int>{4, 0, 17}));
    EXPECT_NE(ISave::GetIntList("Game_none"), ISave::GetIntList("Game_none")) << "an empty list is never cached";
    // The text form keeps one decimal, so 1.25 was stored as 1.3 and that is what returns.
    EXPECT_EQ(ISave::GetVector3("Game_spot", {}), Vec3(1.3f, 2, -3.5f));
    EXPECT_EQ(ISave::GetDateTime("Game_when", {}), DateTime::FromDate(2024, 1, 31, 23, 59, 59));
    EXPECT_EQ(SaveFile::Load<int>(SaveKey::worldLevelKey), 3);
}

TEST_F(StoredValuesTest, AMalformedStoredValueIsLoggedAndCountsAsAbsentAtEveryStart) {
    const DateTime fallback = DateTime::FromDate(2026, 1, 5);
    for (int start = 0; start < 2; ++start) {
        for (const char* key : {"Game_list", "Game_spot", "Game_when", "Game_Space"}) {
            Preferences::SetString(key, "4,,x");
        }
        EXPECT_TRUE(ISave::GetIntList("Game_list")->empty());
        EXPECT_EQ(ISave::GetVector3("Game_spot", kUp), kUp);
        EXPECT_EQ(ISave::GetDateTime("Game_when", fallback), fallback);
        EXPECT_TRUE(ITime::LoginSpacing("Game_Space"));
        // One error for each of the four reads above. The count is then reset, so the second pass
        // has to log all four again.
        EXPECT_EQ(Log::ErrorCount(), 4);
        Log::ResetErrorCount();
        // Reading a bad value must not erase or replace it: the raw text is still stored.
        ASSERT_TRUE(RunApart("expect pref Game_list == \"4,,x\""));
    }
}

}  // namespace
}  // namespace fm
