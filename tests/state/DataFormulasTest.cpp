/*
 * Checks the sale, income and upgrade formulas of `Data` against values worked out from the same
 * tables. `Data::saleMin` is a stored result, so `UpdateSaleMin` has to run after farms open or
 * close.
 */
#include "state/Data.h"
#include "state/DataFixture.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"

namespace fm {
namespace {

using DataFormulasTest = DataFixture;

TEST_F(DataFormulasTest, TheLastWorldHasNoNextOneToBuy) {
    // Far above the price of a world, so the refusal below cannot come from a lack of coins.
    SetCoins(1e300);
    EXPECT_TRUE(Data::NextWorldEnough());
    // World ids start at 1, so the number of rows is also the last id.
    IGame::worldIdCur = GameDataManager::Instance().GetAllRebirthConfigs().Count();
    EXPECT_FALSE(Data::NextWorldEnough());
}

TEST_F(DataFormulasTest, ALuckySaleIsWorthTwoAndIncomeCountsOnlyOpenFarms) {
    AddFarm(0, true, 60);
    const double sale = Data::GetFarmTrade(0, 1);
    EXPECT_GT(sale, 0);
    EXPECT_EQ(Data::GetFarmTrade(0, 2), 2 * sale);
    EXPECT_EQ(Data::GetSaleMinFarm(1), 0);
    // Written into the list directly, because `AddOpen` ignores a null record.
    Data::openList[9] = nullptr;
    EXPECT_EQ(Data::GetSaleMinFarm(9), 0) << "an open farm without a record";
    Data::openList.Remove(9);
    // Output level 0 yields one crop; a minute of it, less the decay.
    const float perMinute = 60 / Data::GetFarmProductTime(0) * 1 * 0.8f;
    EXPECT_DOUBLE_EQ(Data::GetSaleMinFarm(0), sale * perMinute);

    Data::UpdateSaleMin();
    EXPECT_DOUBLE_EQ(Data::saleMin, Data::GetSaleMinFarm(0));
    Data::ClearOpen();
    Data::UpdateSaleMin();
    EXPECT_EQ(Data::saleMin, 0);
}

TEST_F(DataFormulasTest, TheTenLevelHintNeedsTenLevelsLeftAndTheirCoins) {
    const int top = GameDataManager::Instance().GetAllFarmPriceLevelConfig().MaxLevel(0);
    // Exactly ten levels are left: the rows to pay run from top - 9 to top.
    const Ref<FarmInfo> farm = AddFarm(0, true, top - 10);
    double tenLevels = 0;
    for (int level = top - 9; level <= top; ++level) {
        tenLevels += GameDataManager::Instance().GetAllFarmPriceLevelConfig().Find(level)->costNum;
    }
    // A thousandth to either side keeps rounding in the sum from deciding the result.
    SetCoins(tenLevels * 0.999);
    EXPECT_FALSE(Data::CanFarmUpgrade10());
    SetCoins(tenLevels * 1.001);
    EXPECT_TRUE(Data::CanFarmUpgrade10());
    EXPECT_TRUE(Data::CanFarmUpgradeThe(0, 10));
    EXPECT_FALSE(Data::CanFarmUpgradeThe(1, 1)) << "a farm that is not open";

    // The coins would still do, so only the number of levels can refuse.
    farm->priceLv = top - 9;
    EXPECT_FALSE(Data::CanFarmUpgrade10()) << "nine levels left";
    farm->priceLv = top;
    EXPECT_EQ(Data::GetFarmUpgradePrice(0), 0);
}

}  // namespace
}  // namespace fm
