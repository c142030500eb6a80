/*
 * Checks the page that lists the upgrade cards and the viewer that shows what a kind of box can
 * hold. Card levels are put as preferences before `ready`, and the faces on the page are then read
 * back by card number. The listing, the scrolling to a farm and the filling of the viewer are
 * called directly on the panels.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/cards/CardAchievementLogic.h"
#include "shop/cards/ItemUpgrade.h"
#include "shop/cards/UIUpgrade.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"
#include "support/GameTest.h"

namespace fm {
namespace {

constexpr int kOffline = 1;
constexpr int kHiddenCard = 3;
constexpr int kWheatPrice = 8;
constexpr int kChickenPrice = 9;

class UIUpgradeTest : public GameTest {
protected:
    Ref<UIUpgrade> Page() { return IGame::GetUIMain()->uiUpgrade; }
    Ref<ItemUpgrade> Face(int card) {
        // The list may hold empty entries, so each is tested before use. A card that is not on the
        // page gives null, which the callers assert against.
        for (const Ref<ItemUpgrade>& face : Page()->items) {
            if (face && face->index == card) return face;
        }
        return nullptr;
    }
};

TEST_F(UIUpgradeTest, ListsTheCardsOfOpenFarmsBySectionAndNeverTheHiddenOnes) {
    Do("ready");
    const List<List<int>> sections = UIUpgrade::ListedCards();
    List<int> listed;
    int lastType = -1;
    for (const List<int>& section : sections) {
        // The kinds must rise strictly, so no kind can have two sections. Reading the first card
        // also relies on no section being empty.
        EXPECT_GT(Upgrade::type[section[0]], lastType) << "sections rise by kind";
        lastType = Upgrade::type[section[0]];
        for (const int card : section) {
            EXPECT_EQ(Upgrade::type[card], lastType);
            listed.push_back(card);
        }
    }
    const auto has = [&](int card) { return std::find(listed.begin(), listed.end(), card) != listed.end(); };
    EXPECT_TRUE(has(kWheatPrice));
    EXPECT_FALSE(has(kChickenPrice)) << "the second farm is not open";
    EXPECT_FALSE(has(kHiddenCard));
}

TEST_F(UIUpgradeTest, ShowsEachCardAsHeldGreyUntilCollectedAndFullAtTheTop) {
    // Level 20 is the highest, so card 1 shows MAX with a full bar and no numbers. Card 8 at level
    // 2 needs 30 experience, after 20 and 25 for the levels before, hence 15/30.
    Do("put pref Game_UpgradeLv_1 20\nput pref Game_UpgradeLv_8 2\nput pref Game_UpgradeExp_8 15\nready\ntap "
       "cardBtn\nwait 1");
    const Ref<ItemUpgrade> top = Face(kOffline);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->level->Content(), "MAX");
    EXPECT_FLOAT_EQ(top->progress->Value(), 1);
    EXPECT_FALSE(top->progressLv->node->IsActive());

    const Ref<ItemUpgrade> wheat = Face(kWheatPrice);
    ASSERT_TRUE(wheat);
    EXPECT_EQ(wheat->level->Content(), "2");
    EXPECT_EQ(wheat->progressLv->Content(), "15/30");
    EXPECT_EQ(wheat->curTex->Content(), "Wheat price +40%");
    EXPECT_FALSE(wheat->icon->grey);

    // Nothing was stored for card 0, so it stands for a card that was never collected.
    const Ref<ItemUpgrade> never = Face(0);
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->icon->grey);
}

TEST_F(UIUpgradeTest, AFarmsBonusButtonScrollsNearItsCardsAndFarmZeroToTheTop) {
    Do("ready");
    Page()->GotoFarm(0);
    EXPECT_EQ(Page()->grid->AnchoredPosition().y, 0);
    Page()->GotoFarm(2);
    // Each farm counts for 700, less 350 so that the cards do not end up right at the edge: 1050
    // for farm 2. The same sum would give -350 for farm 0, which is why that one goes to 0
    // instead.
    EXPECT_EQ(Page()->grid->AnchoredPosition().y, 2 * 700 - 350);
}

TEST_F(UIUpgradeTest, TheViewerHidesAtFirstAndListsTheCardsOfOneKindOfBoxOnce) {
    Do("ready");
    const Ref<CardAchievementLogic> logic = IGame::GetUIMain()->uiCardAchievement;
    ASSERT_TRUE(logic);
    const Ref<Node> viewer = logic->node;
    EXPECT_FALSE(viewer->IsActive());
    logic->Open(1);
    RunSeconds(1);
    if (const char* folder = std::getenv("FM_CARD_SHOTS")) Do("shot " + std::string(folder) + "/viewer.png");
    EXPECT_TRUE(viewer->IsActive());
    // Each kind of box has its own content node, and only the opened one is active.
    EXPECT_EQ(logic->contents[1]->node->ChildCount(), 7);
    EXPECT_FALSE(logic->contents[0]->node->IsActive());
    logic->Close();
    RunSeconds(1);
    // A second filling would add to the seven children already there and make fourteen.
    logic->Open(1);
    EXPECT_EQ(logic->contents[1]->node->ChildCount(), 7) << "filled once";
}

}  // namespace
}  // namespace fm
