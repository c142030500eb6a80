/*
 * Asks ConditionMgr its numbered rules and compares the answers with farms, levels, coins and
 * names that the tests set up. A rule takes no, one or two arguments after its number, and the
 * tests expect true from an unknown rule and from a form that is not the rule's own. Answers
 * follow the state at the moment of the call, so the tests change that state between two calls of
 * the same rule.
 */
#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "state/DataFixture.h"
#include "state/IGame.h"
#include "state/conditions/ConditionMgr.h"
#include "state/config/GameDataManager.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

class ConditionMgrTest : public DataFixture {
protected:
    ConditionMgrTest() {
        PlayerMgr::Instance().Init();
        IGame::worldIdCur = 1;
        // As the tables have it, farms 0 to 2 are in world 1 and farm 3 in world 2.
        FarmGridMgr::Instance().InitFarmInfos();
        // One price for the four farms lets a single SetCoins decide what is affordable, whichever
        // farm a rule ends up looking at.
        for (int id = 0; id < 4; ++id) {
            Farm(id).buyCostId = static_cast<int>(Item::Coin);
            Farm(id).buyCostNum = 100;
        }
    }

    // Reads the list directly, so the id must be that of a farm that exists. Missing farms such as
    // 40 are asked about through Match.
    static FarmInfo& Farm(int id) { return *FarmGridMgr::Instance()._farmInfos[id]; }
    static bool Match(int rule, int param) { return ConditionMgr::Instance().MatchRuleByConditionId(rule, param); }
};

TEST_F(ConditionMgrTest, AFarmIsForSaleOnceTheOneBeforeIsBought) {
    // With only farm 0 bought, farm 1 is next in line: rule 0 refuses farm 0 because it is bought
    // and farm 2 because farm 1 is not. The missing farms -1 and 40 pass.
    Farm(0).isBuy = true;
    SetCoins(100);
    // (rule, farm, answer): 0 for sale, 7 for sale and affordable, 11 the next one is affordable, 1 bought.
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, false},  {0, 1, true},   {0, 2, false}, {0, -1, true}, {0, 40, true},
        {7, 0, false},  {7, 1, true},   {7, 2, false}, {7, 40, true}, {11, 1, true},
        {11, 2, false}, {11, 0, false}, {1, 0, true},  {1, 1, false}, {1, -1, true},
    };
    Log::ResetErrorCount();
    for (const auto& [rule, farm, answer] : cases) {
        EXPECT_EQ(Match(rule, farm), answer) << "rule " << rule << " farm " << farm;
    }
    EXPECT_GT(Log::ErrorCount(), 0) << "a farm that does not exist is logged";

    SetCoins(99.99);
    EXPECT_FALSE(Match(7, 1));
    EXPECT_FALSE(Match(11, 1));

    // The first unbought farm from here on is in the next world.
    SetCoins(1000);
    Farm(1).isBuy = Farm(2).isBuy = true;
    EXPECT_FALSE(Match(11, 3));
    // Farm 2 is bought, and that is enough for rule 0 even though farm 3 lies in world 2.
    EXPECT_TRUE(Match(0, 3));
}

TEST_F(ConditionMgrTest, LevelRulesReadTheOtherLevelAndOnlyTheirOwnForm) {
    // The levels differ so that reading the wrong one shows. Rule 9 passes at 3 and fails at 4, so
    // it follows farmerLv; rule 10 passes at 2 and fails at 3, so it follows waiterLv. Reaching
    // the asked level exactly is enough.
    Farm(0).farmerLv = 3;
    Farm(0).waiterLv = 2;
    ConditionMgr& conditions = ConditionMgr::Instance();
    EXPECT_TRUE(conditions.MatchRuleByConditionId(9, 0, 3));
    EXPECT_FALSE(conditions.MatchRuleByConditionId(9, 0, 4));
    EXPECT_TRUE(conditions.MatchRuleByConditionId(10, 0, 2));
    EXPECT_FALSE(conditions.MatchRuleByConditionId(10, 0, 3));
    // The level asked for is 0, so it is the missing farm that makes this false.
    EXPECT_FALSE(conditions.MatchRuleByConditionId(10, 40, 0)) << "a farm that does not exist";
    EXPECT_TRUE(conditions.MatchRuleByConditionId(9, 0)) << "the one-argument form is not rule 9's";
    EXPECT_TRUE(conditions.MatchRuleByConditionId(0, 0, 0));
    // Neither number is a rule: 12 is the last one. They must pass in each of the three forms.
    for (const int id : {13, -1}) {
        EXPECT_TRUE(conditions.MatchRuleByConditionId(id));
        EXPECT_TRUE(conditions.MatchRuleByConditionId(id, 0));
        EXPECT_TRUE(conditions.MatchRuleByConditionId(id, 0, 0));
    }
}

TEST_F(ConditionMgrTest, WorkersAndWorldsMustBeAffordable) {
    // The price is read from the table, so the test still holds when a designer changes it.
    // Exactly that many coins is enough, and one less is not.
    const auto nextWorkers = FarmGridMgr::Instance().GetFarmerLevelConfig(0, 2);
    ASSERT_TRUE(nextWorkers);
    SetCoins(nextWorkers->costNum);
    EXPECT_TRUE(Match(2, 0));
    // Farm 0 sells nothing yet, so more workers would not help.
    EXPECT_FALSE(Match(8, 0));
    SetCoins(nextWorkers->costNum - 1);
    EXPECT_FALSE(Match(2, 0));
    EXPECT_FALSE(Match(2, 9));

    const auto world = GameDataManager::Instance().GetAllRebirthConfigs().Find(2);
    ASSERT_TRUE(world);
    SetCoins(world->costNum);
    EXPECT_TRUE(Match(3, 2));
    // There is no world 99, and rule 3 refuses it, whereas rule 0 lets a missing farm pass.
    EXPECT_FALSE(Match(3, 99));
}

TEST_F(ConditionMgrTest, TheFirstOfEachThingIsNoticed) {
    ConditionMgr& conditions = ConditionMgr::Instance();
    EXPECT_TRUE(Match(4, 0));
    EXPECT_FALSE(Match(4, 1));
    EXPECT_TRUE(Match(5, 0));
    // Rules 6 and 12 are each asked before and after what they wait for: a gain of coins turns the
    // first true, and clearing the first-name flag turns the second.
    EXPECT_FALSE(conditions.MatchRuleByConditionId(6));
    PlayerMgr::Instance().AddItem(Item::Coin, 20, ItemGetType::Normal);
    EXPECT_TRUE(conditions.MatchRuleByConditionId(6));
    EXPECT_FALSE(conditions.MatchRuleByConditionId(12));
    ChangeNameMgr::Instance().SetIsFirstChangeName(false);
    EXPECT_TRUE(conditions.MatchRuleByConditionId(12));
}

TEST_F(ConditionMgrTest, DescribesEachConditionAndLogsOnlyAMissingOne) {
    ConditionMgr& conditions = ConditionMgr::Instance();
    ASSERT_TRUE(conditions.GetConditionConfigById(1));
    EXPECT_FALSE(conditions.GetConditionConfigById(1)->conditionDesId.empty());
    Log::ResetErrorCount();
    // The id -1 finds nothing and stays quiet, while 99 finds nothing and logs one error.
    EXPECT_FALSE(conditions.GetConditionConfigById(-1));
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_FALSE(conditions.GetConditionConfigById(99));
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_FALSE(conditions.GetConditionById(13));
    EXPECT_TRUE(conditions.GetConditionById(12));
}

}  // namespace
}  // namespace fm
