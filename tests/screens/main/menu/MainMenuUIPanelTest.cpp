/*
 * Taps the main menu's buttons and raises the events it listens to, then checks which of its marks
 * and buttons show. Most checks read the page's nodes by name, while the interaction flag is read
 * both from MainMenuUIMgr and from the save, since the two have to agree. The tests wait after the
 * start so that the world's own first checks have run before the marks are judged.
 */
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Image.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/menu/MainMenuUIMgr.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/tasks/TaskUIMgr.h"
#include "shop/store/ShopEvent.h"
#include "support/GameTest.h"

namespace fm {
namespace {

class MainMenuUIPanelTest : public GameTest {
protected:
};

TEST_F(MainMenuUIPanelTest, OnlyAButtonOtherThanTheShopsEndsTheFirstInteraction) {
    Do("ready");
    ASSERT_TRUE(VoUIPage::GetPage<MainMenuUIPanel>());
    Do("tap shopBtn");
    EXPECT_TRUE(MainMenuUIMgr::Instance().isFristInteraction);
    // The fallback is true, so this also passes while nothing is stored. The later check uses the
    // same fallback and can therefore turn false only through a stored value.
    EXPECT_TRUE(SaveFile::Load(SaveKey::isFirstInteractionKey, true));
    Do("wait 0.5\ntap btnClose\nwait 1\ntap taskBtn");
    EXPECT_FALSE(MainMenuUIMgr::Instance().isFristInteraction);
    EXPECT_FALSE(SaveFile::Load(SaveKey::isFirstInteractionKey, true)) << "stored at once";
}

TEST_F(MainMenuUIPanelTest, ExactlyOneTaskMarkShows) {
    Do("ready\nwait 1");
    EXPECT_TRUE(Shown("taskRedPointImg"));
    EXPECT_FALSE(Shown("taskCompleteImg"));
    // The two marks exclude each other: a count of 2 swaps the red point for the complete mark,
    // and 0 swaps them back.
    TaskUIMgr::Instance().completeTaskCount.Set(2);
    EXPECT_FALSE(Shown("taskRedPointImg"));
    EXPECT_TRUE(Shown("taskCompleteImg"));
    TaskUIMgr::Instance().completeTaskCount.Set(0);
    EXPECT_TRUE(Shown("taskRedPointImg"));
}

TEST_F(MainMenuUIPanelTest, TheCampaignMarkerBlinksWhileNoCampaignRuns) {
    Do("ready\nwait 1");
    EXPECT_TRUE(Shown("adActivityRedImg")) << "the stored campaign's check at the world's start finds none running";
    FarmManagementEvent::onAdActivityStart.Raise(false);
    ASSERT_TRUE(Shown("adActivityRedImg"));
    const Ref<Image> marker = Node::Find("adActivityRedImg")->Get<Image>();
    RunSeconds(0.4);
    // Strictly between 0 and 1 means the fade is under way, which gives the next refresh something
    // to disturb if it restarted the blink.
    const float rising = marker->color.a;
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 1);
    FarmManagementEvent::onAdActivityStart.Raise(false);
    EXPECT_EQ(marker->color.a, rising) << "a second refresh leaves the running blink alone";
    RunSeconds(0.8);
    EXPECT_LT(marker->color.a, 1) << "it goes on, back and forth";
    FarmManagementEvent::onAdActivityStart.Raise(true);
    EXPECT_FALSE(Shown("adActivityRedImg"));
}

TEST_F(MainMenuUIPanelTest, TheGiftBagButtonGoesOnceTheBagIsOwnedAndARefreshDoesNotBringItBack) {
    Do("ready\nwait 1");
    EXPECT_TRUE(Shown("giftBagBtn"));
    ShopEvent::onHasDoubleGiftBagStateChange.Raise(true);
    EXPECT_TRUE(Shown("giftBagBtn")) << "only the page's own step hides it";
    VoUIPage::GetPage<MainMenuUIPanel>()->ActivegiftBag();
    EXPECT_FALSE(Shown("giftBagBtn"));
    ShopEvent::onHasDoubleGiftBagStateChange.Raise(false);
    EXPECT_FALSE(Shown("giftBagBtn"));
}

TEST_F(MainMenuUIPanelTest, TheButtonsStepAsideWhileAWindowIsOpen) {
    Do("ready\nwait 1");
    Do("tap ParkingLot/tingCheChang/ClickBox\nwait 1");
    // This tap has to fail while the window is open. The same tap after backBtn has to work, which
    // shows that the buttons came back.
    EXPECT_FALSE(ErrorOf("tap taskBtn").empty()) << "the car park's page lies under the buttons";
    Do("tap backBtn\nwait 1");
    Do("tap taskBtn");
}

}  // namespace
}  // namespace fm
