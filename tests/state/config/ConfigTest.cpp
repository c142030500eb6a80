/*
 * Damages one shipped file at a time, restarts the engine and looks for the file, line and message
 * that a designer should be told. ReportOn swaps the text of a Slip, gathers what loading and
 * CheckConfig say, and puts the good file back, so that slips do not add up. The remaining tests
 * write small tables of their own and read the loaded rows, or walk the shipped price levels.
 */
#include "engine/assets/AssetReport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Markup.h"
#include "engine/core/Strings.h"
#include "state/config/AllConfigInfo.h"
#include "state/config/checks/ConfigChecks.h"
#include "state/config/checks/TemplateTextChecks.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

/// One change to a shipped file, and what the designer should be told about it.
struct Slip {
    std::string file;
    // Has to occur in the file. Only its first occurrence is replaced, so it must hold enough of
    // the row to be the right one.
    std::string from;
    std::string to;
    // A part of the problem's text is enough.
    std::string message;
};

class ConfigTest : public EngineTest {
protected:
    /// What loading and checking say about the slip. Sets `line` to the line that it is on.
    std::string ReportOn(const Slip& slip, int& line) {
        const std::string good = Assets::Read(slip.file)->content;
        const std::size_t place = good.find(slip.from);
        // Handed back as the report, so that a slip which has fallen behind its file fails with
        // the reason.
        if (place == std::string::npos) return "the file no longer holds " + slip.from;
        // The count includes the first character of the match. A slip such as "\n0,5," begins with
        // the newline that ends the line before, and counting it gives the line of the row itself.
        line = 1 + static_cast<int>(std::count(good.begin(), good.begin() + place + 1, '\n'));
        Replace(slip.file, std::string(good).replace(place, slip.from.size(), slip.to));

        std::string problems;
        // A refusal while loading comes back as the error, and what the checks find afterwards
        // goes into the problems. Joining the two lets one expectation serve both kinds.
        const std::string error = AssetErrorOf([&] { problems = Join(CheckConfig(AllConfigInfo::Load()), "\n"); });
        Replace(slip.file, good);
        return error + problems;
    }

    void Replace(const std::string& file, std::string_view content) {
        WriteAsset(file, content);
        Restart(DefaultOptions());
    }

    void ExpectAtTheirLines(const List<Slip>& slips) {
        for (const Slip& slip : slips) {
            int line = 0;
            const std::string report = ReportOn(slip, line);
            const std::string where = slip.file + ":" + ToText(line) + ": ";
            // Place and message must stand in the same problem, so the right message at a wrong
            // line does not pass. Other problems may be reported beside it.
            const bool told = std::ranges::any_of(Split(report, '\n'), [&](const std::string& problem) {
                return problem.find(where) != std::string::npos && problem.find(slip.message) != std::string::npos;
            });
            EXPECT_TRUE(told) << "expected " << where << slip.message << "\ngot " << report;
        }
    }
};

TEST_F(ConfigTest, TheShippedTablesPassEveryCheck) {
    EXPECT_EQ(Join(CheckConfig(AllConfigInfo::Load()), "\n"), "");
}

TEST_F(ConfigTest, ABrokenFileIsRefusedWithItsLine) {
    // The fourth slip splits a name with a comma and turns the row into 4,car,van,car,5, which is
    // 5 cells. Level 1000 is refused because keys are owner * 1000 + level, where it would run
    // into the next owner's.
    ExpectAtTheirLines({
        {"tables/car.csv", "loadCount", "load", "unknown column"},
        {"tables/car.csv", "car_van,car,5", "car_van,car,five", "loadCount"},
        {"tables/car.csv", "car_van,car,5", "car_van,lorry,5", "carType"},
        {"tables/car.csv", "car_van,car,5", "car,van,car,5", "5 cells for 4 columns"},
        {"tables/car.csv", "car_van", "\"car_van", "not closed"},
        {"tables/car.csv", "4,car_van", "3,car_van", "greater than the one before"},
        {"tables/channelLevel.csv", "\n0,5,", "\n0,1,", "given twice"},
        {"tables/channelLevel.csv", "\n0,5,", "\n0,1000,", "from 0 to 999"},
        {"tables/channelLevel.csv", "\n0,5,", "\n3-1,5,", "range"},
        {"texts/texts.csv", "\n3042,", "\n3041,", "text 3041 is already on line"},
    });
}

TEST_F(ConfigTest, ABrokenRuleIsReportedWithItsLine) {
    // Unlike the broken files above, these cells can still be read: a loadCount of 0 is a number,
    // where "five" is not, but it breaks a rule. U+F0000 is a private use character, for which no
    // glyph is found.
    ExpectAtTheirLines({
        {"texts/texts.csv", "3041,Coins,金币,", "3041,Coins,,", "zh-CN is empty"},
        {"texts/texts.csv", "{0}を建てよう,{0} 짓기", "{1}を建てよう,{0} 짓기", "ja has other placeholders"},
        {"texts/texts.csv", "3041,Coins", "3041,Coins\U000F0000", "no glyph"},
        {"tables/item.csv", "3042", "39999", "no text \"39999\""},
        {"tables/car.csv", "car_van,car,5", "car_van,car,0", "loadCount"},
        {"tables/farmPriceGrade.csv", "3,0,3,50,", "3,0,3,51,", "level must follow"},
        {"tables/parkingLot.csv", "1-9,2,1,", "1-9,2,1,9", "tutorial stalls"},
        {"tables/task.csv", "ParkLv,3,", "ParkLv,300,", "nothing in the game can complete"},
        {"tables/channel.csv", "3,3,1,5e7,1,3", "3,3,1,5e7,1,11", "condition 1 needs the id of a farm"},
        {"tables/channel.csv", "3,3,1,5e7,1,3", "3,3,1,5e7,7,3", "waits for a farm (condition 1)"},
        {"tables/rebirth.csv", "1,mainScene1,", "1,scene1,", "chassisModel must be"},
    });
}

TEST_F(ConfigTest, AMainTaskBeyondItsWorldsLevelCapIsReported) {
    int line = 0;
    // The slip moves the grade that starts at level 200 from world 1 to world 2, so farm 0 stops
    // at 200 in world 1 and a task there asks for more. The problem names a row of MainTask and
    // not the line of the slip, so it is looked for directly.
    const std::string report =
        ReportOn({"tables/farmPriceGrade.csv", "6,0,6,200,299,8,8,1,", "6,0,6,200,299,8,8,2,"}, line);
    EXPECT_NE(report.find("MainTask:10: in world 1 farm 0 stops at level 200"), std::string::npos) << report;
}

TEST_F(ConfigTest, ArtIsLookedForOnlyUnderTheListedPrefixes) {
    const Slip slip{"tables/car.csv", "car_van", "car_missing"};
    int line = 0;
    // With only the header left, no prefix is listed and the missing art goes unreported. ReportOn
    // restores the file of its own slip, so this list stays in place for the call.
    Replace("tables/checkedArt.csv", "prefix\n");
    EXPECT_EQ(ReportOn(slip, line), "");
    Replace("tables/checkedArt.csv", "prefix\nPrefabs/Car/\n");
    EXPECT_NE(ReportOn(slip, line).find("no template \"Prefabs/Car/car_missing\""), std::string::npos);
}

TEST_F(ConfigTest, AnUnknownTextInATemplateIsReported) {
    const Element page = Markup::Parse(R"(<node>
        <TextInfo id=""/>
        <node><ChangeText languageList="3041, 39999"/></node>
    </node>)");
    AssetReport report;
    CheckTemplateTexts(page, TextTable::Load(), report);
    // One problem means that text 3041 was found. The unknown id stands on the third line of the
    // markup, counted from the outer node.
    ASSERT_EQ(report.Problems().Count(), 1);
    EXPECT_TRUE(report.Problems()[0].ends_with(":3: there is no text \"39999\"")) << report.Problems()[0];
}

TEST_F(ConfigTest, TextsAreReadAsASpreadsheetSavesThem) {
    // Holds what a spreadsheet may write: a UTF-8 byte order mark, CRLF line ends, doubled quotes
    // inside a quoted cell, a row of bare commas and a last line without an end. The columns are
    // also in another order than in the shipped file, so they have to be found by name.
    Replace("texts/texts.csv",
            "\xEF\xBB\xBFid,korean,english,chinese,tradeChinese,japanese\r\n"
            "20,k,\"Well, \"\"hello\"\"\",c,t,\r\n"
            "# a note,,,,,\r\n"
            ",,,,,\r\n"
            "3,k3,e3,c3,t3,j3");
    const TextTable texts = TextTable::Load();
    // Rows 20 and 3 count, but the note and the empty row do not.
    EXPECT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts.Find("20")->In(Language::English), "Well, \"hello\"");
    EXPECT_EQ(texts.Find("20")->In(Language::Japanese), "");
    EXPECT_EQ(texts.Find("3")->In(Language::Korean), "k3");
    EXPECT_EQ(texts.Find("3")->In(Language::ChineseTraditional), "t3");
    // The file has no French column, which gives an empty text and not one in another language.
    EXPECT_EQ(texts.Find("3")->In(Language::French), "");
    EXPECT_FALSE(texts.Find("2"));
}

TEST_F(ConfigTest, LevelsBetweenKeyLevelsGrowEvenlyForEachOwner) {
    Replace("tables/channelLevel.csv",
            "channels,level,costId,costNum,rate,maxSize,crowdCount\n"
            "0-1,1,1,10,4,5,4\n"
            "0,3,1,1000,1,7,6\n");
    const Table<ChannelLevelConfig> levels = AllConfigInfo::Load().channelLevelConfigs;
    // The range 0-1 gives level 1 to both channels. Channel 0 then has levels 1 to 3 and channel 1
    // just its first, 4 rows in all.
    EXPECT_EQ(levels.Count(), 4);
    const ChannelLevelConfig& between = *levels.Find(2);
    EXPECT_EQ(between.level, 2);
    // Growth is even as a ratio and not as a difference: 10, 100, 1000 for the cost and 4, 2, 1
    // for the rate. The sizes are not interpolated but stay at those of the key level below, here
    // 5.
    EXPECT_EQ(between.costNum, 100);
    EXPECT_EQ(between.rate, 2);
    EXPECT_EQ(between.maxSize, 5);
    // Key 1001 is channel 1 at level 1, and 1002 would be its level 2.
    EXPECT_TRUE(levels.Find(1001));
    EXPECT_FALSE(levels.Find(1002));
}

TEST_F(ConfigTest, EveryPriceLevelCostsMoreAndEarnsMoreThanTheOneBefore) {
    const AllConfigInfo all = AllConfigInfo::Load();
    const PriceLevelTable& levels = all.farmPriceLevelConfigs;
    for (const FarmBaseConfig& farm : all.farmConfigs) {
        const int top = levels.MaxLevel(farm.id);
        // Starting both at 0 means that level 1 must already cost and earn something.
        double cost = 0;
        double income = 0;
        for (int level = 1; level <= top; ++level) {
            const FarmPriceLevelConfig& row = *levels.Find(FarmLevelKey(farm.id, level));
            const FarmPriceGradeConfig& grade = *all.farmPriceGradeConfigs.Find(FarmLevelKey(farm.id, row.grade));
            // The grade that the row names has to cover the row's level.
            ASSERT_TRUE(row.priceLv == level && grade.level <= level && level <= grade.curGradeMaxLv) << row.id;
            // The exchange keeps this level's cost for the next round and returns the one before,
            // so an equal cost fails too.
            ASSERT_GT(row.costNum, std::exchange(cost, row.costNum)) << row.id;
            // Income for each unit of time, so a longer productTime has to be outweighed by the
            // price or the grade's multiple.
            const double earns = row.price * grade.mutiple / row.productTime;
            ASSERT_GT(earns, std::exchange(income, earns)) << row.id;
        }
        // Levels run from 1 to the top, with no row on either side.
        EXPECT_FALSE(levels.Find(FarmLevelKey(farm.id, 0)));
        EXPECT_FALSE(levels.Find(FarmLevelKey(farm.id, top + 1)));
    }
}

}  // namespace
}  // namespace fm
