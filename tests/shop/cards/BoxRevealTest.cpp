/*
 * Checks the overlay that opens a box, from the rewinding of card states to the full animation
 * with taps, gems and summary. The fixture makes its own overlay from the prefab, and BoxShow
 * starts it with a kind of box, parallel lists of cards and experience, and the gems. Rewards are
 * handed out while the animation runs, so the tests step time to known points and look at the
 * player's levels there. Several switch off the overlay's parent midway, since what is still owed
 * must then be given at once.
 */
#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/model/ModelView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/cards/BoxReveal.h"
#include "shop/cards/ItemUpgrade.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// Card 8 needs 20, 25, 30, ... experience for its first levels; card 1 needs 20, 50, 80, ...
constexpr int kWheatPrice = 8;
constexpr int kOffline = 1;

TEST(BoxRevealStates, EachCopyOfACardShowsTheStateRightAfterItWasGiven) {
    // This test runs without a game, so it fills the static tables itself and clears them at the
    // end.
    IGame::upgradeLv.assign(Upgrade::kRows, 0);
    IGame::upgradeExp.assign(Upgrade::kRows, 0);
    // Card 8 went 0/20 -> +10 -> +30 (level 1, 20/25) and card 1 went 0 -> +60 (level 1, 40/50).
    IGame::upgradeLv[kWheatPrice] = 1;
    IGame::upgradeExp[kWheatPrice] = 20;
    IGame::upgradeLv[kOffline] = 1;
    IGame::upgradeExp[kOffline] = 40;
    // The held state is the end state, and the gifts are undone from the last one back. Card 8
    // stands at level 1 with 20; taking off 30 leaves -10, which falls to level 0 and adds its 20,
    // giving 10 as the state after the first copy.
    const auto states = BoxReveal::StatesAfterEachCard({kWheatPrice, kOffline, kWheatPrice}, {10, 60, 30});
    EXPECT_EQ(states[0], (BoxReveal::CardState{0, 10}));
    EXPECT_EQ(states[1], (BoxReveal::CardState{1, 40}));
    EXPECT_EQ(states[2], (BoxReveal::CardState{1, 20}));

    // At the highest level a card takes nothing, so a later copy rewinds nothing.
    IGame::upgradeLv[kWheatPrice] = Upgrade::kMaxLevel;
    IGame::upgradeExp[kWheatPrice] = 0;
    const auto topped = BoxReveal::StatesAfterEachCard({kWheatPrice, kWheatPrice}, {0, 0});
    EXPECT_EQ(topped[0].first, Upgrade::kMaxLevel);
    EXPECT_EQ(topped[1].first, Upgrade::kMaxLevel);
    IGame::upgradeLv.clear();
    IGame::upgradeExp.clear();
}

class BoxRevealTest : public GameTest {
protected:
    void SetUp() override {
        Do("ready");
        // The overlay hangs below the popups node, which the tests switch off to cut a reveal
        // short. A failed assertion in here keeps the test body from running with an empty
        // overlay.
        const Ref<Node> popups = Node::Find("MainMenuPanel/popups");
        ASSERT_TRUE(popups);
        overlay = Template::Find("Prefabs/UI/Shop/BoxReveal").Instantiate(popups);
        ASSERT_TRUE(overlay);
        overlay->SetActive(false);
        reveal = overlay->Get<BoxReveal>();
        ASSERT_TRUE(reveal);
    }

    /// Takes a picture when FM_CARD_SHOTS names a folder, for looking at the reveal.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("FM_CARD_SHOTS")) Do("shot " + std::string(folder) + "/" + name + ".png");
    }

    // Needs the node and all its parents to be active, so a button in a hidden summary does not
    // count as shown.
    bool Shown(const char* name) const {
        const Ref<Node> found = overlay->Descendant(name);
        return found && found->IsActiveInHierarchy();
    }

    Ref<Node> overlay;
    Ref<BoxReveal> reveal;
};

TEST_F(BoxRevealTest, CardsComeOutOneByOneRaiseTheirLevelsAndEndInASummary) {
    // The last two arguments are for gems; -1 and 0 mean that this box has none.
    reveal->BoxShow(1, {kOffline, kWheatPrice, kOffline}, {60, 10, 60}, -1, 0);
    // Nothing is given while the box drops.
    EXPECT_EQ(IGame::upgradeLv[kOffline], 0);
    // A tap during the drop must not bring a card out early, so all three are still waiting.
    Do("tap 270,480");
    EXPECT_EQ(reveal->cardList.Count(), 3);
    RunSeconds(0.8);
    Shot("reveal-1-open");
    EXPECT_EQ(reveal->cardList.Count(), 2) << "the first card comes out as the box opens";
    EXPECT_EQ(IGame::upgradeLv[kOffline], 1) << "60 takes it past the 20 of level 0, short of the 50 of level 1";
    EXPECT_EQ(IGame::upgradeExp[kOffline], 40);
    RunSeconds(1.0);
    Shot("reveal-2-card");

    // A tap once the card has grown gives the next at once; the last tap reaches the summary.
    Do("tap 270,480");
    EXPECT_EQ(reveal->cardList.Count(), 1);
    RunSeconds(1.5);
    Do("tap 270,480");
    EXPECT_TRUE(reveal->cardList.empty());
    EXPECT_EQ(IGame::upgradeLv[kOffline], 2);
    EXPECT_EQ(IGame::upgradeExp[kOffline], 50) << "40 + 60 passes the 50 of level 1";
    // The level is stored as the card is given, without waiting for the summary or for the overlay
    // to close.
    EXPECT_EQ(Preferences::GetInt("Game_UpgradeLv_1", 0), 2) << "kept across a restart";
    RunSeconds(1.2);
    Do("tap 270,480");
    RunSeconds(0.6);
    Shot("reveal-3-summary");
    EXPECT_TRUE(Shown("CloseBoxBtn"));
    // The first copy of the twice-drawn card shows level 1 with 40 of 50, the second its final 50 of 80.
    ASSERT_EQ(reveal->preCards.Count(), 5);
    EXPECT_EQ(reveal->preCards[0]->level->Content(), "1");
    EXPECT_NEAR(reveal->preCards[0]->progress->Value(), 40.0f / 50, 1e-4);
    EXPECT_EQ(reveal->preCards[2]->level->Content(), "2");
    EXPECT_NEAR(reveal->preCards[2]->progress->Value(), 50.0f / 80, 1e-4);
    EXPECT_FALSE(reveal->preCards[3]->node->Parent()->IsActive());

    Do("tap CloseBoxBtn");
    RunSeconds(0.2);
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(BoxRevealTest, AnOverlayClosedMidwayStillGivesEveryCard) {
    reveal->BoxShow(0, {kWheatPrice, kWheatPrice, kOffline}, {10, 10, 10}, -1, 0);
    RunSeconds(1.0);
    EXPECT_EQ(IGame::upgradeExp[kWheatPrice], 10);
    // No frame runs between this line and the checks, so the remaining cards have to be given
    // while the overlay is being switched off. The second 10 brings card 8 to exactly 20, which is
    // enough for level 1 and leaves 0.
    overlay->Parent()->SetActive(false);
    EXPECT_EQ(IGame::upgradeLv[kWheatPrice], 1);
    EXPECT_EQ(IGame::upgradeExp[kWheatPrice], 0);
    EXPECT_EQ(IGame::upgradeExp[kOffline], 10);
    EXPECT_TRUE(reveal->cardList.empty());
}

TEST_F(BoxRevealTest, GemsOfABoxCutShortBeforeTheyFlyAreStillGiven) {
    const double before = State("gems");
    reveal->BoxShow(1, {}, {}, 1, 25);
    RunSeconds(0.5);
    overlay->Parent()->SetActive(false);
    // Runs past the moment when the gems would have flown, to catch a second payment.
    RunSeconds(3);
    EXPECT_EQ(State("gems"), before + 25) << "once, and not again when the box would have opened";
}

TEST_F(BoxRevealTest, ACardOutsideTheTableIsPassedOverAndTheRestStillCome) {
    // Card 99 has no row in the table. It must be skipped without a fault and without holding up
    // the card behind it.
    reveal->BoxShow(0, {99, kWheatPrice}, {10, 10}, -1, 0);
    RunSeconds(3);
    EXPECT_EQ(IGame::upgradeExp[kWheatPrice], 10);
    EXPECT_TRUE(reveal->cardList.empty());
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(BoxRevealTest, ACardAtItsHighestLevelShowsTheMaximumAndTakesNothing) {
    IGame::upgradeLv[kOffline] = Upgrade::kMaxLevel;
    reveal->BoxShow(1, {kOffline}, {60}, -1, 0);
    RunSeconds(2.0);
    EXPECT_EQ(IGame::upgradeLv[kOffline], Upgrade::kMaxLevel);
    EXPECT_EQ(IGame::upgradeExp[kOffline], 0);
    EXPECT_FALSE(reveal->itemUpgrade->progressLv->node->IsActive());
    EXPECT_FLOAT_EQ(reveal->itemUpgrade->progress->Value(), 1);
    Shot("reveal-4-max");
}

TEST_F(BoxRevealTest, GemsFlyFromTheBoxAndTheOverlayGoesByItself) {
    const double before = State("gems");
    reveal->BoxShow(1, {}, {}, 1, 25);
    RunSeconds(1.2);
    Shot("reveal-5-gems");
    // No tap is sent: a box with only gems has no summary to close and ends by itself.
    RunSeconds(3.5);
    EXPECT_FALSE(overlay->IsActive());
    EXPECT_EQ(State("gems"), before + 25);
}

TEST_F(BoxRevealTest, EachKindDropsInShutInItsOwnLookAndBurstsOpen) {
    const Ref<Node> lid = reveal->render1->node;
    const Ref<Node> burst = reveal->xiangzi->node->Child("fx_kaixiang");
    ASSERT_TRUE(burst);
    // Taken before any box has opened, as the measure for a shut lid in both rounds.
    const Quat shut = lid->LocalRotation();
    for (const int kind : {1, 0}) {
        // The reveal before was cut short with its lid thrown back and the shop came back in the frame of the next box,
        // which still shows and lands shut.
        reveal->BoxShow(kind, {kWheatPrice}, {10}, -1, 0);
        EXPECT_EQ(reveal->render0->GetModel(), reveal->mesh0[kind]);
        EXPECT_EQ(reveal->render1->GetModel(), reveal->mesh1[kind]);
        RunSeconds(0.5);
        EXPECT_EQ(lid->LocalRotation(), shut) << "box " << kind;
        EXPECT_FALSE(burst->IsActive());
        RunSeconds(0.8);
        EXPECT_TRUE(overlay->IsActive());
        // Multiplying by the inverse of the shut rotation leaves only the turn made since then, so
        // the angle does not depend on how the lid is placed in the model.
        EXPECT_GT(glm::degrees(glm::angle(lid->LocalRotation() * glm::inverse(shut))), 60) << "the lid is thrown back";
        EXPECT_TRUE(burst->IsActive());
        // Off and on without a frame between them, so the next round starts from a lid that was
        // left open.
        overlay->Parent()->SetActive(false);
        overlay->Parent()->SetActive(true);
    }
}

/// The reveal's texts fit in each language, on a card that levels up and in the summary.
class BoxRevealTextTest : public BoxRevealTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The options have to be set before Reopen, which starts the game again with them. The
        // overlay is made only after that, by the base class, so that it belongs to the new game.
        options.engine.locale = GetParam();
        options.strictText = true;
        Reopen();
        BoxRevealTest::SetUp();
    }
};

TEST_P(BoxRevealTextTest, EveryTextFits) {
    // Card 1 passes its 20 and rises a level, while card 8 stays at level 0, so both kinds of text
    // come up.
    reveal->BoxShow(1, {kOffline, kWheatPrice}, {60, 10}, -1, 0);
    RunSeconds(1.6);
    Do("shot " + tempDir + "/card.png");
    Do("tap 270,480");
    RunSeconds(2);
    Do("tap 270,480");
    RunSeconds(0.6);
    Do("shot " + tempDir + "/summary.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, BoxRevealTextTest, testing::Values("en_US", "zh_CN", "zh_TW", "ja_JP", "ko_KR"));

}  // namespace
}  // namespace fm
