/*
 * Drives the developer panel through the scripted game and through direct calls on its component,
 * then checks what changed in the player's items, the stored preferences and the main camera. The
 * fixture looks the panel up afresh for each use, so one lookup serves an open and a closed panel
 * alike. Scripts that send `dev` do so ahead of `ready`, and the test without it shows that the
 * grants then give nothing. The camera tests move the view with the sliders and expect the back
 * button to undo that.
 */
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "shop/dev/GATest.h"
#include "state/GameManager.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class GATestTest : public GameTest {
protected:
    // Throws instead of returning a null reference, so a missing panel fails the test with a
    // message. The lookup has to find the component on an inactive node too, since the tests ask
    // for the panel while it is closed.
    GATest& Panel() {
        const Ref<GATest> panel = Node::FindComponent<GATest>();
        if (!panel) throw Fault("there is no debug panel");
        return *panel;
    }
};

TEST_F(GATestTest, ThePanelOpensAtItsCornerAndGrantsHugeAmounts) {
    Do("dev\nready");
    EXPECT_FALSE(Panel().node->IsActive());
    Do("tap btnDev");
    EXPECT_TRUE(Panel().node->IsActive());

    // Amounts are read before the taps, so the checks hold whatever the player starts with.
    const double coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
    const double gems = PlayerMgr::Instance().GetItemNum(Item::Gem);
    Do("tap btnCoin\ntap btnDiamond");
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), coins + GATest::kCoins);
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Gem), gems + GATest::kGems);

    // Closed, its corner button goes clear, and the panel takes no touches.
    Do("tap btnDev");
    EXPECT_FALSE(Panel().node->IsActive());
    EXPECT_EQ(Panel().btnHidden->color.a, 0);
    EXPECT_NE(ErrorOf("tap btnCoin"), "");
}

TEST_F(GATestTest, WithoutDevTheGrantsGiveNothingWhereverTheyAreBound) {
    Do("ready");
    const Ref<Node> stray = Node::Create("stray");
    stray->SetActive(false);
    const Ref<GATest> panel = stray->Add<GATest>();
    const double coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
    const double gems = PlayerMgr::Instance().GetItemNum(Item::Gem);
    // Called directly, with no button in between, so the refusal must come from the grants
    // themselves.
    panel->BtnCoin();
    panel->BtnDiamond();
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Coin), coins);
    EXPECT_EQ(PlayerMgr::Instance().GetItemNum(Item::Gem), gems);
}

TEST_F(GATestTest, EachLanguageIndexIsStoredAndOnlyTheKnownOnesChangeTheLanguage) {
    Do("dev\nready");
    struct Case {
        int index;
        Language shown;
    };
    // The order matters: 7 and -1 are unknown and must leave the language set by the row before
    // them, which is Korean from index 4.
    const Case cases[] = {
        {0, Language::Chinese},  {1, Language::English}, {2, Language::ChineseTraditional},
        {3, Language::Japanese}, {4, Language::Korean},  {7, Language::Korean},
        {-1, Language::Korean},
    };
    for (const Case& c : cases) {
        Panel().BtnChangeLanguage(c.index);
        EXPECT_EQ(GameManager::currentLanguage.Value(), c.shown) << c.index;
        EXPECT_EQ(Preferences::GetInt(GameManager::kLanguageKey), c.index) << c.index;
    }
}

TEST_F(GATestTest, TheCameraGoesBackToTheKeptViewAndTheSlidersFollowIt) {
    Do("dev\nready\ntap btnDev\ntap btnKeepView");
    const Ref<Node> rig = Node::Find("Main Camera");
    ASSERT_TRUE(rig);
    // Read before the sliders move, while the camera still stands at the view just kept.
    const Vec3 kept = rig->LocalEuler();

    Panel().sliderCamera_x->SetValue(70);
    Panel().sliderCamera_y->SetValue(200);
    EXPECT_NEAR(rig->LocalEuler().x, 70, 0.01);
    Panel().sliderResetSpeed->SetValue(0.5f);
    Do("tap btnBackToView\nwait 1");
    EXPECT_NEAR(rig->LocalEuler().x, kept.x, 0.01);
    EXPECT_NEAR(Panel().sliderCamera_x->Value(), kept.x, 0.01);
    // Compared with the rig's present angle and not with `kept.y`, so this checks that the slider
    // follows the camera.
    EXPECT_NEAR(Panel().sliderCamera_y->Value(), rig->LocalEuler().y, 0.01);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(GATestTest, WithNoViewKeptTheCameraGoesBackToTheViewTheWorldOpenedWith) {
    Do("dev\nready");
    const Ref<Node> rig = Node::Find("Main Camera");
    ASSERT_TRUE(rig);
    const Vec3 opening = rig->Position();
    const Vec3 angles = rig->LocalEuler();

    Do("tap btnDev");
    Panel().sliderCamera_x->SetValue(70);
    Panel().sliderResetSpeed->SetValue(0.5f);
    Do("tap btnBackToView\nwait 1");
    EXPECT_NEAR(Distance(rig->Position(), opening), 0, 0.01);
    EXPECT_NEAR(rig->LocalEuler().x, angles.x, 0.01);
    EXPECT_NEAR(rig->LocalEuler().y, angles.y, 0.01);
}

}  // namespace
}  // namespace fm
