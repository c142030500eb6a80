/*
 * Checks when the growth pack button, its red point, the login button and the box timers show on
 * the main screen. The tests set the saved flags, farm level or world that a rule depends on,
 * mostly call the panel's own method for it, and read which nodes are active. Values that must be
 * there when the game starts are put before Main(), because Main() starts it.
 */
#include <string>

#include "engine/scene/Node.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GrowBag.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class FacilitiesTest : public GameTest {
protected:
    UIMainMenuPanel& Main() {
        Do("ready");
        return *IGame::GetUIMain();
    }

    static void ClaimBagRows(int count) {
        // Writes 0 as well as 1, so a smaller count after a larger one leaves no old claims. The
        // count is also the index of the first unclaimed row: 1 claims row 0 and leaves row 1
        // next.
        for (int row = 0; row < GrowBag::kRows; ++row) {
            ISave::SetInt("Game_GrowBagManager" + std::to_string(row), row < count ? 1 : 0);
        }
    }
};

TEST_F(FacilitiesTest, TheGrowthPackButtonAndItsRedPointFollowTheFirstUnclaimedRow) {
    UIMainMenuPanel& main = Main();
    const Ref<FarmInfo> firstFarm = Data::GetFarmInfo(0);
    ASSERT_TRUE(firstFarm);
    // The red point cases rest on this: the first farm is open and the second is not.
    ASSERT_TRUE(Data::openList.Contains(0));
    ASSERT_FALSE(Data::openList.Contains(1));
    const int world = IGame::worldIdCur;

    struct Case {
        const char* what;
        int claimed, priceLv, world, bought;
        bool button, red;
    };
    const Case cases[] = {
        {"a new player's first farm is not far enough yet", 0, 299, 1, 0, false, false},
        {"the first farm has reached the pack's level", 0, 300, 1, 0, true, false},
        {"a later world shows it at once", 0, 1, 2, 0, true, false},
        {"bought, the first row's farm is open", 0, 300, 1, 1, true, true},
        {"bought, the next row's farm is not open yet", 1, 300, 1, 1, true, false},
        {"every row claimed", GrowBag::kRows, 300, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        ClaimBagRows(c.claimed);
        firstFarm->priceLv = c.priceLv;
        // Changes the number alone, without travelling, so the real world is put back after the
        // loop.
        IGame::worldIdCur = c.world;
        ISave::SetInt("Game_HasBuyBag", c.bought);
        main.UpdateBtnBag();
        main.UpdateBagRed();
        EXPECT_EQ(main.btnGrowBag->IsActive(), c.button) << c.what;
        EXPECT_EQ(main.redGrow->IsActive(), c.red) << c.what;
    }
    IGame::worldIdCur = world;
}

TEST_F(FacilitiesTest, TheGrowthPackButtonGoesFiveMinutesAfterTheLastRowIsClaimed) {
    UIMainMenuPanel& main = Main();
    main.btnGrowBag->SetActive(true);
    ClaimBagRows(GrowBag::kRows - 1);
    main.BtnBagHidden();
    // Goes past five minutes, to show that a call with a row left starts no countdown that hides
    // the button.
    RunSeconds(301);
    EXPECT_TRUE(main.btnGrowBag->IsActive()) << "a row is still left";
    ClaimBagRows(GrowBag::kRows);
    main.BtnBagHidden();
    RunSeconds(299);
    EXPECT_TRUE(main.btnGrowBag->IsActive());
    RunSeconds(2);
    EXPECT_FALSE(main.btnGrowBag->IsActive());
}

TEST_F(FacilitiesTest, AfterTheLastDayTheLoginButtonIsGoneForGood) {
    Do("put pref Game_LoginEveryDays 15");
    UIMainMenuPanel& main = Main();
    EXPECT_FALSE(main.btnLoginEvery->node->IsActive());
    EXPECT_FALSE(main.btnLoginEvery->IsEnabled());
}

TEST_F(FacilitiesTest, TheBoxTimersShowOnlyOnceBoxesMayComeAndTheGoldBoxSpringsUp) {
    // A new player, who has not been through the decoration tutorial.
    Do("sidetutorials");
    UIMainMenuPanel& main = Main();
    ASSERT_FALSE(UIMainMenuPanel::TaiziOver());
    // The same call is made before and after the flag is set, so the flag alone decides.
    main.BoxComingActive(true);
    EXPECT_FALSE(main.timeBoxComingNode->IsActive()) << "before the opening sequence no box comes";
    ISave::SetInt("Game_TaiziOver", 1);
    main.BoxComingActive(true);
    EXPECT_TRUE(main.timeBoxComingNode->IsActive());

    main.BoxGoldTipActive(true);
    // At 0.3 s the icon is near the peak of its spring, hence the tolerance; by 0.7 s it rests at
    // exactly 1.2.
    RunSeconds(0.3);
    EXPECT_NEAR(main.timeBoxNode->LocalScale().x, 1.5f, 0.05f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(main.timeBoxNode->LocalScale().x, 1.2f);
    main.BoxGoldTipActive(false);
    EXPECT_FALSE(main.timeBoxNode->IsActive());
}

}  // namespace
}  // namespace fm
