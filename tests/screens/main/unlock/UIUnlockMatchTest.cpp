/*
 * Puts the unlock popup of the main screen through its four openers, its two close buttons and its
 * jump button, and then tests the jump manager by itself. The fixture saves one bought farm,
 * starts the game and keeps the main panel and its popup, so a test calls an opener directly, lets
 * time pass with a wait command and reads the popup's nodes. A callback handed to the opener
 * counts the closings. The jump tests look at which window or page came up and at whether the
 * camera's preSize was set, which tells a jump with a focus point from one without.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/box/LuckyRandom.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/unlock/CommonJumpMgr.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/boxes/UIShop.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/Language.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/Upgrade.h"
#include "support/GameTest.h"
#include "traffic/gate/ChannelPanel.h"
#include "traffic/parking/page/ParkingLotPanel.h"

namespace fm {
namespace {

// Finn (row 0) starts his first skill at 20 and adds 10 a star.
constexpr int kFinn = 0;

// Looks the page up by its type, and a null result counts as not shown. As it takes no arguments,
// an instantiation such as PageShown<ChannelPanel> can stand directly in a table of
// std::function<bool()>.
template <class Page>
bool PageShown() {
    const Ref<Page> page = VoUIPage::GetPage<Page>();
    return page && page->isActive();
}

class UIUnlockMatchTest : public GameTest {
protected:
    UIUnlockMatchTest() {
        // Far enough for managers.
        Do(R"(put save farmInfoSaveDataKey [{"priceLv":420,"tradeLv":1,"waiterLv":1,"farmerLv":1,"productSpeedLv":1,)"
           R"("vipCustomerLv":0,"vipFarmerLv":0,"cropStrengthenLv":0,"isBuy":true}])");
        // The farm record is written before this, so that the world starts with it. The panel and
        // its popup are fetched only afterwards, from the started game.
        Do("ready");
        main = IGame::GetUIMain();
        popup = main->uiUnlockMatch;
    }

    // A null node counts as hidden, and so does an active node under an inactive parent, since the
    // whole chain of parents is asked.
    static bool Shown(const Ref<Node>& node) { return node && node->IsActiveInHierarchy(); }
    // Takes a component and asks about the node it sits on. For a Ref<Node> the plain overload
    // above is preferred to this template, which is where the call ends.
    template <class T>
    static bool Shown(const Ref<T>& part) {
        return part && Shown(part->node);
    }

    /// The shown buttons: jump, lower close and upper close, or a dot for each that is hidden.
    std::string Buttons() const {
        // The braces choose the constructor that takes a list of characters, one for each button
        // in a fixed order. A popup with the jump and the upper close therefore reads "J.T".
        return std::string{Shown(popup->jumpBtn) ? 'J' : '.', Shown(popup->closeBtn) ? 'C' : '.',
                           Shown(popup->topCloseBtn) ? 'T' : '.'};
    }

    int StarsShown() const {
        int count = 0;
        // The bool adds 1 for a shown star and 0 for a hidden one.
        for (const Ref<Node>& star : popup->stars) count += Shown(star);
        return count;
    }

    // Each callback made here adds to the same count in the fixture. A test that opens the popup
    // several times reads the sum, unless it sets closes to 0 before each round.
    std::function<void()> Counter() {
        return [this] { ++closes; };
    }

    Ref<UIMainMenuPanel> main;
    Ref<UIUnlockMatch> popup;
    int closes = 0;
};

// Runs the four openers through one list of checks, so a new opener needs only a new row in the
// table and a higher count of closings at the end.
TEST_F(UIUnlockMatchTest, EachOpenerShowsItsPictureTextsAndButtons) {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    // World ids count from 1 and the list of configs from 0, hence the minus one. The folder is
    // named by the worldTrue of that entry, not by the id itself.
    const std::string decorationPicture =
        "UI/Common/" + ToText(worlds[IGame::worldIdCur - 1].worldTrue) + "/" + std::string(FarmLittle::IconName[1]);
    // The manager's row below opens him with 2 stars, so by the figures given for him at the top
    // this is 20 + 2 * 10 = 40.
    const int finnValue = ManagerExcel::attribute2[kFinn][0] + 2 * ManagerExcel::attribute3[kFinn][0];
    // An empty description or amount means that its part of the popup has to be hidden, not that
    // it shows an empty text. The field dim is the alpha expected of the background.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string title, picture;
        float scale;
        std::string buttons, description, amount;
        int stars;
        float dim;
    };
    // The manager is opened with farm -1, so his row expects no jump button, only the upper close.
    // His star count is checked against his quality plus one, not against the 2 stars handed in,
    // which show up in the value of his description instead.
    const Case cases[] = {
        {"race level", [&] { popup->Open(1, Counter()); }, "New race level!", "UI/Match/level1", 1, ".C.", "", "", 2,
         UIUnlockMatch::kLightDim.a},
        {"manager", [&] { popup->OpenManager(kFinn, Counter(), 2, -1, false); }, "A New Manager!",
         "Textures/Managers/portrait" + ToText(ManagerExcel::icon[kFinn]), 2, "..T",
         ILocal::GetById(Upgrade::desc[ManagerExcel::attribute1[kFinn][0]], {ToText(finnValue)}), "",
         ManagerExcel::quality[kFinn] + 1, UIUnlockMatch::kDarkDim.a},
        {"decoration", [&] { popup->OpenUnlockCommon(1, Counter()); }, ILocal::GetById(FarmLittle::Name[1]),
         decorationPicture, 2, ".C.", ILocal::GetById(FarmLittle::Des[1], {ToText(FarmLittle::AttributeNum[1])}), "", 0,
         UIUnlockMatch::kDarkDim.a},
        {"wheel prize", [&] { popup->OpenBox(2, "1", Counter()); }, "You Won!", "UI/Icons/bolt", 2, ".C.",
         ILocal::GetById(LuckyRandom::Desc[2]), "+1", 0, UIUnlockMatch::kLightDim.a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Do("wait 1");
        EXPECT_EQ(popup->tittle->PlainContent(), c.title);
        EXPECT_EQ(popup->matchLevel->GetSprite().Path(), c.picture);
        EXPECT_FLOAT_EQ(popup->matchLevel->node->LocalScale().x, c.scale);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(Shown(popup->desBg), !c.description.empty());
        if (!c.description.empty()) {
            EXPECT_EQ(popup->des->PlainContent(), c.description);
        }
        EXPECT_EQ(Shown(popup->number), !c.amount.empty());
        if (!c.amount.empty()) {
            EXPECT_EQ(popup->number->PlainContent(), c.amount);
        }
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_FLOAT_EQ(popup->bg->color.a, c.dim);
        Do("expect fits");
        // Closing runs this row's callback, and the wait after it lets the popup go before the
        // next opener is called.
        popup->BtnClose();
        Do("wait 0.5");
    }
    // The sum over the whole loop: one closing for each of the four rows.
    EXPECT_EQ(closes, 4);
}

// Five languages times four openers make twenty layouts. The popup is not closed in between, so
// each opener also has to cope with what the one before it left on show. The callbacks are empty,
// which the openers have to accept.
TEST_F(UIUnlockMatchTest, EveryOpenerFitsInEveryLanguage) {
    const std::function<void()> openers[] = {
        [&] { popup->Open(2, {}); },
        [&] { popup->OpenManager(kFinn, {}, 1, 0, false); },
        [&] { popup->OpenUnlockCommon(3, {}); },
        [&] { popup->OpenBox(3, "12.5M", {}); },
    };
    for (const Language language :
         {Language::English, Language::Chinese, Language::ChineseTraditional, Language::Japanese, Language::Korean}) {
        GameManager::currentLanguage.Set(language);
        for (const auto& open : openers) {
            open();
            Do("wait 0.6");
            // ErrorOf hands the failure back as text, empty when there is none, and EXPECT_EQ does
            // not end the test. A misfit in one language is reported with its number and the
            // others are still tried.
            EXPECT_EQ(ErrorOf("expect fits"), "") << static_cast<int>(language);
        }
    }
    // The language is static and outlives this test, so it is put back for whatever runs next.
    GameManager::currentLanguage.Set(Language::English);
}

TEST_F(UIUnlockMatchTest, AManagerShowsItsLevelNameAndFrameAndOffersTheJumpOnlyWithAFarm) {
    // The level follows from the stars: none reads lv.1 and three read lv.10. The labels are read
    // straight after the opener, without a wait, so they have to be set within the call. The
    // second round also opens the popup right after a close, with no frame in between.
    for (const auto& [stars, level] : {std::pair{0, "lv.1"}, std::pair{3, "lv.10"}}) {
        popup->OpenManager(kFinn, {}, stars, -1, false);
        EXPECT_EQ(popup->lv->PlainContent(), level);
        EXPECT_EQ(popup->personName->PlainContent(), ILocal::GetById(ManagerExcel::name[kFinn]));
        EXPECT_TRUE(Shown(popup->matchLevelQuality));
        popup->BtnClose();
    }
    Do("wait 0.5");
    // Farm 0 in place of -1 brings the jump button up beside the upper close, and GetBtnTransform
    // then has to give the jump button's node.
    popup->OpenManager(kFinn, {}, 0, 0, false);
    EXPECT_EQ(Buttons(), "J.T");
    EXPECT_EQ(popup->GetBtnTransform(), popup->jumpBtn->node);
    // The other openers leave out what belongs to a manager.
    popup->OpenBox(0, "5", {});
    EXPECT_FALSE(Shown(popup->matchLevelQuality));
    EXPECT_FALSE(Shown(popup->lv));
    EXPECT_FALSE(Shown(popup->personName));
    // The box was opened over the manager's popup without a close, so farm 0 has to be forgotten
    // by the opener itself.
    EXPECT_EQ(popup->managerWorkFarmID, -1);
}

// Each round closes the popup by another button and then tries twice more to close it, and the
// callback still has to run just once.
TEST_F(UIUnlockMatchTest, WhicheverWayItClosesTheActionRunsOnce) {
    for (const char* button : {"closeBtn", "topCloseBtn", "jumpBtn"}) {
        SCOPED_TRACE(button);
        // Set back in each round, so that the count of 1 below belongs to this button alone.
        closes = 0;
        // The lower close button is on show for a box, the other two for a manager, and the jump
        // only if he comes with a farm, here farm 0.
        if (std::string(button) == "closeBtn") {
            popup->OpenBox(0, "5", Counter());
        } else {
            popup->OpenManager(kFinn, Counter(), 0, 0, false);
        }
        Do("wait 0.5");
        Do(std::string("tap ") + button);
        // A quick second press, of the same button or by code, finds it on its way out.
        (void)ErrorOf(std::string("tap ") + button);
        // The second tap above may be refused or not, so its result is dropped. What matters is
        // that neither it nor this direct call runs the action again.
        popup->BtnClose();
        Do("wait 0.5");
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(Shown(popup->node));
        EXPECT_EQ(popup->managerWorkFarmID, -1);
        EXPECT_FALSE(popup->isGuide);
        // The jump leaves the farm window open, so it is closed here to leave the main screen
        // clear.
        if (main->uiFarmUp->node->IsActive()) {
            main->CloseUI(main->uiFarmUp->node);
            Do("wait 0.5");
        }
    }
}

TEST_F(UIUnlockMatchTest, TheJumpGoesToTheFarmAndOpensItsManagersOrForTheTutorialItsFirstPage) {
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    for (const bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "tutorial" : "hired");
        // Emptied first, so that a value found below was set by this round's jump and not by the
        // round before.
        camera->preSize.reset();
        popup->OpenManager(kFinn, {}, 0, 0, guide);
        EXPECT_TRUE(popup->isGuide == guide);
        Do("wait 0.5\ntap jumpBtn\nwait 1");
        EXPECT_TRUE(main->IsShown(main->uiFarmUp->node));
        EXPECT_EQ(ErrorOf("expect text Wheat Field"), "") << "the window of farm 0";
        // The guide flag given to OpenManager decides the page: page0 for the tutorial and page1,
        // with the managers, otherwise.
        EXPECT_EQ(ErrorOf(guide ? "expect visible page0" : "expect visible page1"), "");
        EXPECT_TRUE(camera->preSize.has_value()) << "the camera makes room for the window";
        main->CloseUI(main->uiFarmUp->node);
        Do("wait 0.5");
    }
    // Without a farm the jump only closes.
    popup->OpenManager(kFinn, {}, 0, -1, false);
    // Without a farm the jump button is hidden and cannot be tapped, so its handler is called
    // directly.
    popup->OnClickJump();
    Do("wait 0.5");
    EXPECT_FALSE(Shown(popup->node));
    EXPECT_FALSE(main->uiFarmUp->node->IsActive());
}

TEST_F(UIUnlockMatchTest, AJumpWithoutATargetMovesNothingAndAMissingFarmStillOpensItsWindow) {
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    Do("wait 1");
    // Noted after a second of rest, so that a difference found later comes from the jumps and not
    // from the start of the world.
    const Vec3 resting = camera->targetPos;
    // These three kinds have no place to focus on. Focusing without opening then leaves both the
    // camera and the windows as they are.
    for (const CommonOptType type : {CommonOptType::None, CommonOptType::Airplane, CommonOptType::Shop}) {
        CommonJumpMgr::JumpTo(CommonJumpType::FocusOnTarget, type, 0);
    }
    CommonJumpMgr::JumpTo(CommonJumpType::None, CommonOptType::Shop, 0);
    // A number cast to the enum has to be as harmless as None.
    CommonJumpMgr::JumpTo(static_cast<CommonJumpType>(9), CommonOptType::Shop, 0);
    Do("wait 0.5");
    EXPECT_FALSE(main->isOpen());
    EXPECT_EQ(camera->targetPos, resting);
    EXPECT_FALSE(camera->preSize.has_value());

    EXPECT_FALSE(CommonJumpMgr::TargetOf(CommonOptType::Farm, 9).has_value()) << "farm 9 is not bought";
    EXPECT_FALSE(CommonJumpMgr::TargetOf(CommonOptType::FarmManager, -1).has_value());
    // Farm 9 gives no target, so the focusing half of the jump drops out and preSize stays empty,
    // while the opening half still runs.
    CommonJumpMgr::JumpTo(CommonJumpType::FocusAndOpenUI, CommonOptType::FarmManager, 9);
    Do("wait 0.5");
    EXPECT_TRUE(main->IsShown(main->uiFarmUp->node));
    EXPECT_FALSE(camera->preSize.has_value());

    // A gate without its focus point still opens its page.
    const Ref<Node> gateFocus = Node::Find("GateCameraFocusPoint");
    // The next line uses the node, so the test ends here if the point is not found.
    ASSERT_TRUE(gateFocus);
    gateFocus->Destroy();
    // Lets the destroyed point leave the scene before the jump looks for it.
    RunFrames();
    CommonJumpMgr::JumpTo(CommonJumpType::FocusAndOpenUI, CommonOptType::Channel, 0);
    Do("wait 0.5");
    EXPECT_TRUE(PageShown<ChannelPanel>());
    // Still empty since the start of the test, as none of its jumps had a place to focus on.
    EXPECT_FALSE(camera->preSize.has_value());
}

// First the three kinds that have a place give one for index 0, then seven kinds of jump are each
// checked for the window they open.
TEST_F(UIUnlockMatchTest, EachKindOfJumpOpensItsWindowAndFindsItsPlace) {
    EXPECT_TRUE(CommonJumpMgr::TargetOf(CommonOptType::Farm, 0).has_value());
    EXPECT_TRUE(CommonJumpMgr::TargetOf(CommonOptType::Channel, 0).has_value());
    EXPECT_TRUE(CommonJumpMgr::TargetOf(CommonOptType::Park, 0).has_value());
    struct Case {
        CommonOptType type;
        const char* what;
        std::function<bool()> opened;
    };
    // The build list and the decorations share one window and differ only in its page, so the
    // window and the right page both have to show.
    const auto tab = [this](int page) {
        return main->IsShown(main->uiBuildingInfo->node) && Shown(main->uiBuildingInfo->pages[page]);
    };
    const Case cases[] = {
        {CommonOptType::BuildFarm, "build list", [&] { return tab(UIBuildingInfo::kBuild); }},
        {CommonOptType::BuildBuilding, "decorations", [&] { return tab(UIBuildingInfo::kCommon); }},
        {CommonOptType::Shop, "shop", [this] { return main->IsShown(main->uiShop->node); }},
        {CommonOptType::Manager, "managers of farm 0",
         [this] { return main->IsShown(main->uiFarmUp->node) && ErrorOf("expect visible page1").empty(); }},
        {CommonOptType::Channel, "gate", PageShown<ChannelPanel>},
        {CommonOptType::Park, "car park", PageShown<ParkingLotPanel>},
        {CommonOptType::Rebirth, "world map", PageShown<RebirthUIPanel>},
    };
    // Nothing is closed between the rounds, so each window has to come up although the one before
    // may still be open.
    for (const Case& c : cases) {
        CommonJumpMgr::JumpTo(CommonJumpType::OpenUI, c.type, 0);
        Do("wait 0.5");
        EXPECT_TRUE(c.opened()) << c.what;
    }
}

}  // namespace
}  // namespace fm
