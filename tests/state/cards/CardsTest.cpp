/*
 * Drives the static state of IGame and Data, which CardsFixture resets for each test: card levels
 * and experience, boosts, farm levels and decorations. Bonuses are worked out by
 * Data::UpdateUpgradeAdd from the card levels and the current world. A test that writes upgradeLv
 * or worldIdCur directly therefore calls it before reading a bonus, while SetUpgradeExp and
 * SetUnlockLittle bring the bonus up to date themselves.
 */
#include "engine/storage/Preferences.h"
#include "state/CardIndex.h"
#include "state/cards/CardsFixture.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

using CardsTest = CardsFixture;

TEST_F(CardsTest, ACardGivesItsLevelTimesItsRewardAsAFractionIfARate) {
    // (card, level, bonus): card 2 gives 5 %, card 6 10 and card 3 5 %, with a rate flag of 2.
    const std::tuple<int, int, float> cases[] = {{2, 3, 0.15f}, {6, 3, 30}, {3, 2, 0.10f}, {2, 0, 0}};
    // Card 2 at level 3 gives 3 * 5 / 100 = 0.15, and card 6, which is no rate, gives 3 * 10 = 30.
    // A flag of 2 still means per cent and does not double anything: card 3 at level 2 gives 0.10.
    for (const auto& [card, level, bonus] : cases) {
        IGame::upgradeLv[card] = level;
        Data::UpdateUpgradeAdd();
        EXPECT_FLOAT_EQ(Data::GetFarmUpOtherData(card), bonus) << card;
        EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(card), bonus) << card;
    }
    // Cards run from 0 to 40, and the ids just outside give 0.
    EXPECT_EQ(Data::GetOtherUpgradeAdd(41), 0);
    EXPECT_EQ(Data::GetOtherUpgradeAdd(-1), 0);
}

TEST_F(CardsTest, ExperienceCanRaiseACardTwiceAndIsRefusedAtTheTop) {
    // Card 0 needs 20 and then 50.
    EXPECT_FALSE(IGame::SetUpgradeExp(0, 19));
    EXPECT_FLOAT_EQ(IGame::GetUpgradeProgress(0), 19.0f / 20);
    // The call before raised no level but kept its points, so 19 + 56 = 75 pays for 20 and 50 and
    // leaves 5 at level 2.
    EXPECT_TRUE(IGame::SetUpgradeExp(0, 56));
    EXPECT_EQ(IGame::upgradeLv[0], 2);
    EXPECT_EQ(IGame::upgradeExp[0], 5);
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(CardIndex::kWalkingSpeed), 0.06f) << "the bonus follows the level";

    IGame::upgradeLv[0] = 19;
    EXPECT_TRUE(IGame::SetUpgradeExp(0, 100000));
    EXPECT_TRUE(IGame::GetUpgradeProgressIsMax(0));
    EXPECT_EQ(IGame::GetUpgradeProgress(0), 1);
    // At level 20 the points left over are frozen, and a refused call must not add to them.
    const int experience = IGame::upgradeExp[0];
    EXPECT_FALSE(IGame::SetUpgradeExp(0, 10));
    EXPECT_EQ(IGame::upgradeExp[0], experience);
    IGame::SetUpgrade(0);
    EXPECT_EQ(IGame::upgradeLv[0], 20) << "no card goes past its last level";
}

TEST_F(CardsTest, CardLevelsAndExperienceAreStoredAtOnce) {
    IGame::SetUpgrade(5);
    IGame::SetUpgradeExp(8, 25);
    IGame::SetVIPLv(2, 10);
    // Restarting resets the fields of IGame, so the values below come from the save. Card 8's 25
    // points pay 20 for its first level and leave 5.
    RestartGame();
    EXPECT_EQ(Preferences::GetInt("Game_UpgradeLv_5"), 1);
    EXPECT_EQ(Preferences::GetInt("Game_UpgradeLv_8"), 1);
    EXPECT_EQ(Preferences::GetInt("Game_UpgradeExp_8"), 5);
    EXPECT_EQ(Preferences::GetInt("Game_VIP_2_10"), 1);
}

TEST_F(CardsTest, MultipliersOfBoostsAndWorlds) {
    EXPECT_EQ(IGame::Multiple(), 1);
    IGame::doubleWatch = true;
    IGame::activeChristmas = true;
    EXPECT_EQ(IGame::Multiple(), 6);

    GameDataManager::Instance().Init();
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    IGame::worldIdCur = 3;
    // World 3 earns with the coefficients of worlds 1 and 2 as well as its own, all multiplied.
    // The subscription and the card at level 5 then bring two further factors, 1.1 and 1.2.
    const float worlds123 = worlds[0].incomeCoefficient * worlds[1].incomeCoefficient * worlds[2].incomeCoefficient;
    EXPECT_FLOAT_EQ(IGame::MultipleWorld(false), worlds123);
    IGame::subscribe = true;
    IGame::upgradeLv[CardIndex::kWorldIncome] = 5;
    Data::UpdateUpgradeAdd();
    EXPECT_FLOAT_EQ(IGame::MultipleWorld(false), worlds123 * 1.1f * 1.2f);
}

TEST_F(CardsTest, OutputAndCustomerLevelsReadTheirFarmsRows) {
    IGame::InitOutputTroops();
    EXPECT_EQ(IGame::outputMax.At(10), 19);
    EXPECT_EQ(IGame::troopsMax.At(10), 30);
    // Rows lie farm after farm with 19 levels each, so farm 2 at level 4 is row 42.
    EXPECT_EQ(IGame::OutputRow(2, 4), 2 * 19 + 4);
    // One worker at the start, a second from level 4.
    EXPECT_EQ(IGame::UpdateFarmerNum(3, 0), 1);
    EXPECT_EQ(IGame::UpdateFarmerNum(3, 4), 2);
    EXPECT_EQ(IGame::UpdateFarmerNum(3, 18), 5);

    // The fixture empties the level maps, so each farm gets an entry at 0 here, with the ids taken
    // from the maxima that InitOutputTroops fills.
    for (const auto& [farm, count] : IGame::troopsMax) IGame::troopsLv[farm] = 0;
    for (const auto& [farm, count] : IGame::outputMax) IGame::outputLv[farm] = 0;
    // Levels count from 0, so the last of 30 is 29. Level 0 brings 5 customers and level 29 brings
    // 34, one more for each level.
    IGame::troopsLv[1] = 29;
    EXPECT_EQ(IGame::GetTroops(1), 34);
    EXPECT_EQ(IGame::GetTroops(0), 5);

    IGame::SetTroopsLv(1);
    EXPECT_EQ(IGame::troopsLv.At(1), 29) << "no farm goes past its last level";
    IGame::SetOutputLv(4);
    IGame::SetTroopsLv(0);
    EXPECT_EQ(Preferences::GetInt("Game_OutputLv4"), 1);
    EXPECT_EQ(Preferences::GetInt("Game_TroopsLv0"), 1);
    IGame::Resetlv();
    EXPECT_EQ(IGame::troopsLv.At(1), 0);
    EXPECT_EQ(Preferences::GetInt("Game_OutputLv4"), 0);
    EXPECT_EQ(Preferences::GetInt("Game_TroopsLv0"), 0);
}

TEST_F(CardsTest, ADecorationAddsItsBonusInItsOwnWorldOnly) {
    // Looks for the first decoration of world 1: WorldIn counts worlds from 0, while worldIdCur
    // counts from 1.
    int row = 0;
    while (FarmLittle::WorldIn[row] != 0) ++row;
    const int card = FarmLittle::Attribute[row];
    const float before = Data::GetOtherUpgradeAdd(card);
    IGame::SetUnlockLittle(row);
    EXPECT_TRUE(IGame::GetUnlockLittle(FarmLittle::Name[row]));
    const float amount = static_cast<float>(FarmLittle::AttributeNum[row]);
    // A rate card's amount is stored in per cent and has to be divided by 100, while other cards
    // add it as it stands.
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(card) - before, Upgrade::isRate[card] ? amount / 100 : amount);

    // The world is written directly, so the bonus is recomputed by hand. In world 2 the decoration
    // neither adds its bonus nor counts as unlocked.
    IGame::worldIdCur = 2;
    Data::UpdateUpgradeAdd();
    EXPECT_FLOAT_EQ(Data::GetOtherUpgradeAdd(card), before);
    EXPECT_FALSE(IGame::GetUnlockLittle(FarmLittle::Name[row]));
    IGame::worldIdCur = 1;
    // Back in the decoration's own world, a refusal can only come from ChangeLand having emptied
    // the unlocks.
    IGame::ChangeLand();
    EXPECT_FALSE(IGame::GetUnlockLittle(FarmLittle::Name[row]));
    EXPECT_TRUE(IGame::unlocks.empty());

    IGame::AddBuildNeed(1, 3);
    EXPECT_EQ(IGame::buildNeed[1], 3);
    EXPECT_EQ(Preferences::GetInt("Game_BuildNeedInfo1"), 3);
}

}  // namespace
}  // namespace fm
