/*
 * Checks that values come back unchanged from the save, where they are kept as JSON, and that
 * Cipher reads back what it encrypted. Records name their stored fields in FM_RECORD. SaveFile and
 * Preferences use separate tables, so both can hold the key "same". PutJson and GetJson work on
 * the stored text itself, which lets tests plant JSON of the wrong shape.
 */
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

// Read back by number: a stored key of 1 loads as Corn, so reordering these names would change
// what existing saves mean.
enum class Crop { Wheat, Corn, Pumpkin };

struct Plot {
    Crop crop = Crop::Wheat;
    float growth = 0;
    FM_RECORD(crop, growth)
    bool operator==(const Plot&) const = default;
};

struct Estate {
    std::string name;
    int level = 1;
    DateTime founded;
    List<bool> gates;
    OrderedMap<int, Plot> plots;
    OrderedMap<Crop, double> stock;
    FM_RECORD(name, level, founded, gates, plots, stock)
    bool operator==(const Estate&) const = default;
};

using StoredValueTest = EngineTest;

TEST_F(StoredValueTest, EveryKindComesBackExactlyAfterARestart) {
    EngineOptions options = DefaultOptions();
    // Spaces, ?, # and % are special in a URI, so this path would break if it were used in one
    // unescaped.
    options.saveDir = tempDir + "/a b?c#d%20/save";
    const Estate estate{"\"Sunny\" 农场'); --",
                        -7,
                        DateTime::FromDate(2026, 1, 5).AddSeconds(0.1234567),
                        {true, false},
                        {{9, {Crop::Corn, 0.1f}}, {2, {Crop::Pumpkin, 3e38f}}},
                        {{Crop::Pumpkin, 1.0 / 3}, {Crop::Wheat, std::numeric_limits<double>::infinity()}}};
    Restart(options);
    SaveFile::Save("same", estate);
    SaveFile::Save("gone", true);
    Preferences::SetInt("same", 5);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", "");
    RunFrames();
    // Its frame has already been written, so the entry must be removed from the file. The restart
    // has to save that without another frame.
    SaveFile::Delete("gone");

    Restart(options);
    EXPECT_EQ(SaveFile::Load<Estate>("same"), estate);
    EXPECT_FALSE(SaveFile::Exists("gone"));
    EXPECT_EQ(Preferences::GetInt("same"), 5);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    // The shortest text that gives the same float. Widened to double it would read
    // 0.10000000149011612.
    EXPECT_EQ(Storage::GetJson(StorageTable::Preferences, "float"), "0.1");
    EXPECT_EQ(Preferences::GetString("text", "absent"), "");
    EXPECT_EQ(Storage::TakeNotice(), std::nullopt);
}

TEST_F(StoredValueTest, AValueOfTheWrongShapeIsLoggedOnceAndReadsAsAbsent) {
    // Each of these is valid JSON and fails only against Estate's types: 3000000000 is above the
    // int limit of 2147483647, and 1e300 is beyond float.
    for (const char* json : {"7", "[]", R"({"level":"7"})", R"({"level":1.5})", R"({"level":3000000000})",
                             R"({"founded":-1})", R"({"gates":[true,0]})", R"({"plots":{"x":{}}})",
                             R"({"plots":{"1":{"growth":1e300}}})", R"({"name":null})"}) {
        const int errors = Log::ErrorCount();
        ASSERT_TRUE(Storage::PutJson(StorageTable::SaveFile, json, json));
        EXPECT_EQ(SaveFile::Load<Estate>(json), std::nullopt) << json;
        EXPECT_EQ(SaveFile::Load(json, Estate{"fallback"}).name, "fallback");
        // Both loads above fail on the same value, yet only one error is added.
        EXPECT_EQ(Log::ErrorCount(), errors + 1) << json;
    }
    Preferences::SetString("count", "5");
    EXPECT_EQ(Preferences::GetInt("count", 9), 9);
}

TEST_F(StoredValueTest, RecordsOfOtherVersionsLoadAndBrokenJsonIsRefused) {
    Storage::PutJson(StorageTable::SaveFile, "estate", R"({"name":"Old","retired":1,"stock":{"1":2}})");
    // The unknown field "retired" is skipped, and fields that the JSON lacks keep their defaults,
    // such as level 1.
    EXPECT_EQ(SaveFile::Load<Estate>("estate"), (Estate{.name = "Old", .stock = {{Crop::Corn, 2.0}}}));

    EXPECT_FALSE(Storage::PutJson(StorageTable::SaveFile, "estate", "{"));
    EXPECT_FALSE(
        Storage::PutJson(StorageTable::SaveFile, "estate", std::string(99'999, '[') + std::string(99'999, ']')));
    // A refused write leaves the earlier value in place.
    EXPECT_TRUE(SaveFile::Exists("estate"));
}

TEST(CipherTest, MatchesAKnownTextAndRefusesWhatItDidNotMake) {
    const std::string known = "X9q5fx+XhhaJmMBEEJUZTA==";
    // The comparison needs Encrypt to give the same result each time for the same text and key.
    EXPECT_EQ(Cipher::Encrypt("hello, 农场", "key"), known);
    EXPECT_EQ(Cipher::Decrypt(known, "key"), "hello, 农场");
    EXPECT_EQ(Cipher::Decrypt(Cipher::Encrypt("", "key"), "key"), "");

    EXPECT_EQ(Cipher::Decrypt(known, "other"), std::nullopt);
    for (const char* broken : {"", "not base64!", "QUJD"}) {
        std::string problem;
        EXPECT_EQ(Cipher::Decrypt(broken, "key", &problem), std::nullopt) << broken;
        EXPECT_NE(problem, "");
    }
}

}  // namespace
}  // namespace fm
