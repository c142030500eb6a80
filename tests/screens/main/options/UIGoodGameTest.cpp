/*
 * Opens the rating prompt in a running game and follows its stars, and what a rating leads to, on
 * a timeline of short waits. The fixture creates the popup, opens it as the main screen does and
 * clears the earlier events, so each test starts at the moment of opening. Lit turns the stars
 * into a short text, and Links gives the pages opened since the last question. A derived fixture
 * repeats the setup without addresses.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "foundation/ui/VoUIRoot.h"
#include "foundation/util/GOUtil.h"
#include "screens/main/options/UIGoodGame.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class UIGoodGameTest : public GameTest {
protected:
    // The addresses have to be written before ready starts the game, so the choice is made through
    // the constructor and not later in a test.
    explicit UIGoodGameTest(bool linksSet = true) {
        if (linksSet) {
            WriteAsset("settings/addresses.csv",
                       "name,address\nstorePage,https://example.org/store\ncommunityPage,https://example.org/club\n");
        }
        Do("ready");
        const Ref<Node> popup = GOUtil::CreateGO("Prefabs/UI/Popup/UIGoodGame", VoUIRoot::Instance().popupRoot, false);
        // Kept inactive until OpenUI shows it, so that the prompt's time begins with the opening.
        popup->SetActive(false);
        prompt = popup->Get<UIGoodGame>();
        // As the main screen opens it.
        IGame::GetUIMain()->OpenUI(popup);
        prompt->Open();
        Do("events");
    }

    /// Which stars are lit enough to be seen.
    std::string Lit() const {
        std::string lit;
        for (const Ref<Image>& star : prompt->stars) {
            // A star has to be active and more than half opaque to count. During a fade this gives
            // a clear yes or no, as in "**..." for the first two.
            lit += star->node->IsActiveInHierarchy() && star->color.a > 0.5f ? '*' : '.';
        }
        return lit;
    }

    // Each question also empties the list, so a second call shows only what was opened in between.
    std::string Links() { return Ptr(Do("events").Find("links"))->ToString(); }

    Ref<UIGoodGame> prompt;
};

TEST_F(UIGoodGameTest, TheStarsLightUpOneByOneThenGlimmer) {
    EXPECT_EQ(Lit(), ".....");
    Do("wait 0.15");
    EXPECT_EQ(Lit(), "*....");
    Do("wait 0.8");
    EXPECT_EQ(Lit(), "*****");
    Do("wait 1");
    EXPECT_EQ(Lit(), ".....") << "faded after the last one";
    EXPECT_EQ(prompt->startIndex, -1);
    // The waits add up to 5.85 s here, shortly after the first glimmer is due. Another 0.6 s must
    // be enough for it to fade again.
    Do("wait 3.9");
    EXPECT_EQ(Lit(), "*****") << "the first glimmer, 5.5 s after opening";
    Do("wait 0.6");
    EXPECT_EQ(Lit(), ".....");
}

TEST_F(UIGoodGameTest, TheTopRatingLeadsToTheStorePageOnce) {
    // The second press comes a few frames later and changes nothing.
    Do("wait 2\ntap s4\ntap s4\nwait 1.8");
    // Nothing may be stored or opened yet 1.8 s after the press; both follow within the next 0.4
    // s, once the reveal is over.
    EXPECT_EQ(Preferences::GetInt(UIGoodGame::kFiveStarKey), 0);
    EXPECT_EQ(Links(), "[]");
    Do("wait 0.4\nexpect event fullscore");
    // The index counts from zero, so s4 is the fifth star.
    EXPECT_EQ(prompt->index, 4);
    EXPECT_EQ(Preferences::GetInt(UIGoodGame::kFiveStarKey), 1);
    EXPECT_EQ(Links(), R"(["https://example.org/store"])");
    // A second visit started by the repeated press would have shown up by the end of this wait.
    Do("wait 3");
    EXPECT_EQ(Links(), "[]");
}

TEST_F(UIGoodGameTest, ALowerRatingLightsItsStarsAndLeadsToTheCommunityPage) {
    // Pressed just before the first glimmer, which falls due while the prompt still thanks the player.
    Do("wait 5\ntap s2\nwait 0.2");
    EXPECT_EQ(Lit(), "***..");
    // This is 5.8 s after opening and so past the glimmer's time at 5.5 s. The chosen stars must
    // stay as they are.
    Do("wait 0.6");
    EXPECT_EQ(Lit(), "***..") << "no glimmer takes them away";
    EXPECT_EQ(Links(), "[]");
    Do("wait 0.35\nexpect text Thank you!");
    EXPECT_EQ(Links(), R"(["https://example.org/club"])");
    EXPECT_EQ(Preferences::GetInt(UIGoodGame::kFiveStarKey), 0);
    Do("wait 0.5");
    EXPECT_FALSE(prompt->node->IsActiveInHierarchy()) << "the prompt closes once it has thanked";
}

class UIGoodGameWithoutLinksTest : public UIGoodGameTest {
protected:
    UIGoodGameWithoutLinksTest() : UIGoodGameTest(false) {}
};

TEST_F(UIGoodGameWithoutLinksTest, EveryRatingIsThankedWhenNoPageIsSet) {
    // A lower rating would go to the community page, the top one to the store page, after its reveal.
    for (const char* star : {"s2", "s4"}) {
        SCOPED_TRACE(star);
        // The prompt closes after its thanks, so the second rating needs it opened anew.
        IGame::GetUIMain()->OpenUI(prompt->node);
        prompt->Open();
        // The 2.4 s cover the slower of the two ratings, the top one, which acts only after its
        // reveal.
        Do(std::string("wait 2\ntap ") + star + "\nwait 2.4");
        Do("expect text Thank you!");
        Do("expect not text This page isn't available yet.");
        EXPECT_EQ(Links(), "[]");
        Do("wait 3");
    }
}

TEST_F(UIGoodGameTest, TheTopStarPressedDuringTheRevealGoesOnFromTheNextStar) {
    Do("wait 0.35");
    EXPECT_EQ(Lit(), "**...");
    // Two stars are already lit, so the reveal must add the third next. Starting again from the
    // first would leave fewer lit after 0.2 s.
    Do("tap s4\nwait 0.2");
    EXPECT_EQ(Lit(), "***..");
    Do("wait 0.5");
    EXPECT_EQ(Lit(), "*****");
}

}  // namespace
}  // namespace fm
