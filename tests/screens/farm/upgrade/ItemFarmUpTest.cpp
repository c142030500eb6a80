/*
 * Tests the three VIP rows of the farm window with one table: each entry ties a row's node name to
 * the level it raises and to a function giving the next level's cost. The tests loop over that
 * table and cover an exact payment, a press without gems, and the last level. Gems are set to a
 * known amount first, so charges and labels can be predicted.
 */
#include <string>

#include <gtest/gtest.h>

#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The farm window's three VIP rows, scrolled into view.
class ItemFarmUpTest : public GameTest {
protected:
    // The farm is tapped to open its window, then the list is scrolled and given time to settle,
    // because the tests tap the rows by position on screen. The window is fetched only after that.
    ItemFarmUpTest() {
        Do("ready\ntap xiaoMaiTian/ClickBox\nwheel -10 rows\nwait 0.5");
        window = UIMainMenuPanel::Current()->uiFarmUp;
    }

    static FarmInfo& Farm() { return *FarmGridMgr::Instance().GetFarmInfoByFarmId(0); }
    static bool OfferShown() {
        const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
        // The offer may not have been made yet, so the pointer is tested before its node is used.
        return main->uiGotoGem && main->IsShown(main->uiGotoGem->node);
    }

    Ref<UIFarmUp> window;
};

struct Row {
    const char* name;
    int FarmInfo::*level;
    /// The cost of the farm's next level of the kind.
    double (*nextCost)(const FarmInfo&);
};

template <class Config>
double CostOf(Ptr<const Config> row) {
    // A missing row means there is no further level. It gives -1, which no real cost can be, so
    // callers can tell the end from a free level.
    return row ? row->costNum : -1;
}

// The functions read the farm's level when called, so the same entry gives the new next cost after
// each purchase.
const Row kRows[] = {
    {"vipRow0", &FarmInfo::vipCustomerLv,
     [](const FarmInfo& f) {
         return CostOf(FarmGridMgr::Instance().GetVipCustomerConfig(f.farmId, f.vipCustomerLv + 1));
     }},
    {"vipRow1", &FarmInfo::vipFarmerLv,
     [](const FarmInfo& f) { return CostOf(FarmGridMgr::Instance().GetVipFarmerConfig(f.farmId, f.vipFarmerLv + 1)); }},
    {"vipRow2", &FarmInfo::cropStrengthenLv,
     [](const FarmInfo& f) {
         return CostOf(FarmGridMgr::Instance().GetCropStrengthenConfig(f.farmId, f.cropStrengthenLv + 1));
     }},
};

TEST_F(ItemFarmUpTest, APressThatCanBePaidRaisesTheLevelChargesItAndShowsIt) {
    Do("grant gems -1000000");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::string at = std::string(row.name) + "/";
        const int before = Farm().*row.level;
        const double cost = row.nextCost(Farm());
        ASSERT_GT(cost, 0);
        // Grants exactly the cost. The cast drops the decimals that to_string would print for a
        // double.
        Do("grant gems " + std::to_string(static_cast<int>(cost)));
        const double gems = Gems();
        EXPECT_EQ(ErrorOf("expect label " + at + "btnLvUp/cost/need == " + std::to_string(static_cast<int>(cost))), "");

        Do("tap " + at + "btnLvUp");
        EXPECT_EQ(Farm().*row.level, before + 1);
        EXPECT_DOUBLE_EQ(gems - Gems(), cost);
        EXPECT_FALSE(OfferShown());
        EXPECT_EQ(ErrorOf("expect label " + at + "levelPill/level == Lv." + std::to_string(before + 1)), "");
        // The exact payment brings the gems back to 0, which is also the start the next row relies
        // on.
        EXPECT_EQ(ErrorOf("expect label " + at + "owned/have == You have 0"), "") << "what is left shows at once";
    }
}

TEST_F(ItemFarmUpTest, APressThatCannotBePaidChangesNothingAndOpensTheOfferOfMore) {
    Do("grant gems -1000000");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const int before = Farm().*row.level;
        Do("tap " + std::string(row.name) + "/btnLvUp");
        EXPECT_EQ(Farm().*row.level, before);
        EXPECT_EQ(Gems(), 0);
        EXPECT_TRUE(OfferShown());
        Do("wait 0.5\ntap uiGotoGem/window/fitter/frame/btnClose\nwait 0.5");
        // An offer left open would make the next row's check pass without its press having done
        // anything.
        ASSERT_FALSE(OfferShown());
    }
}

TEST_F(ItemFarmUpTest, TheLastLevelShowsMaxAndSellsNothingMore) {
    Do("grant gems 1000000");
    // Raises each level directly and free of charge until no next row is found. The window knows
    // nothing of this until UpdateItems is called.
    for (const Row& row : kRows) {
        while (row.nextCost(Farm()) >= 0) ++(Farm().*row.level);
    }
    window->UpdateItems();
    const double gems = Gems();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const std::string at = std::string(row.name) + "/";
        EXPECT_EQ(ErrorOf("expect visible " + at + "max"), "");
        // ErrorOf gives an empty string when the expectation holds, so a non-empty answer here
        // means that the button is not visible.
        EXPECT_NE(ErrorOf("expect visible " + at + "btnLvUp"), "");
        EXPECT_NE(ErrorOf("expect visible " + at + "arrow"), "") << "no next bonus to point at";
        EXPECT_NE(ErrorOf("expect visible " + at + "owned/have"), "");
    }
    // A held button may repeat once past the last level.
    const int customers = Farm().vipCustomerLv, workers = Farm().vipFarmerLv, crops = Farm().cropStrengthenLv;
    // The buttons are hidden by now, so the handlers are called directly, as a repeating press
    // would do.
    window->BtnItem0();
    window->BtnItem1();
    window->BtnItem2();
    EXPECT_EQ(Farm().vipCustomerLv, customers);
    EXPECT_EQ(Farm().vipFarmerLv, workers);
    EXPECT_EQ(Farm().cropStrengthenLv, crops);
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(OfferShown());
}

}  // namespace
}  // namespace fm
