#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "support/GameTest.h"

namespace fm {

namespace {

class CustomerRestoreTest : public GameTest {};

// The stored entries end at the first empty one, whatever the stored count says.
TEST_F(CustomerRestoreTest, StoredCustomersComeBackWhereTheyStoodWhenTheWorldStarts) {
    Do(R"(put pref Game_CustomerSaveNumber 3
put pref Game_Customer_0 1
put pref Game_Customer_Pos_0_x 0.5
put pref Game_Customer_Pos_0_z -2
put pref Game_Customer_1 1
put pref Game_Customer_Pos_1_x 0.3
put pref Game_Customer_Pos_1_z -2.2
ready)");
    EXPECT_EQ(State("customers"), 2);
    const auto first = CustomerMgr::Instance().GetCustomerByGUID(1);
    ASSERT_TRUE(first);
    // They set off again in the frames before the world reports that it is ready.
    constexpr float kFewSteps = 0.05f;
    EXPECT_NEAR(first->node->Position().x, 0.5f, kFewSteps);
    EXPECT_NEAR(first->node->Position().z, -2, kFewSteps);
    EXPECT_TRUE(CustomerMgr::Instance().GetCustomerByGUID(2));
    EXPECT_FALSE(CustomerMgr::Instance().GetCustomerByGUID(3));
}

// A stored place that nobody could walk from is refused and logged; the entries after it still come back.
TEST_F(CustomerRestoreTest, AStoredPlaceOffTheMapIsRefusedAndTheOthersStillComeBack) {
    Do(R"(put pref Game_CustomerSaveNumber 2
put pref Game_Customer_0 1
put pref Game_Customer_Pos_0_x 1e30
put pref Game_Customer_Pos_0_z -2
put pref Game_Customer_1 1
put pref Game_Customer_Pos_1_x 0.3
put pref Game_Customer_Pos_1_z -2.2
ready)");
    EXPECT_EQ(State("customers"), 1);
    EXPECT_EQ(State("errors"), 1);
}

}  // namespace
}  // namespace fm
