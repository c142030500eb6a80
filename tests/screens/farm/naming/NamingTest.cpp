/*
 * Tests the naming of the farm from the page, through the model, to the board in the world and the
 * save. Events connect these: one shows the page, another carries the new name to ChangeNameMgr.
 * After a confirmation the page hides at once, but the name arrives only after a short fanfare, so
 * the tests look both before and after that delay. Much of the rest guards the price: the first
 * name is free, and a later one costs five gems exactly once.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/text/InputField.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/naming/ChangeNameEvent.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/farm/naming/FarmNameUI.h"
#include "screens/farm/naming/NameInputPanel.h"
#include "state/GameManager.h"
#include "state/config/Language.h"
#include "state/items/PlayerMgr.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The page is opened as the gate's rename button opens it.
class NamingTest : public GameTest {
protected:
    static void OpenPage() { ChangeNameEvent::showInputNamePanel.Raise(); }
    static Ref<NameInputPanel> Page() { return VoUIPage::GetPage<NameInputPanel>(); }
    static bool Shown(std::string_view name) {
        // A name that the page does not have counts as not shown, just like a hidden node.
        const Ref<Node> found = Page()->gameObject->Descendant(name);
        return found && found->IsActiveInHierarchy();
    }
    static void Type(const std::string& name) {
        // Writes straight into the field, which lets a test enter an empty text as well.
        Page()->gameObject->Descendant<InputField>("nameInputField")->SetValue(name);
    }
    // Reads the whole board, so the expected text includes the translated word for farm.
    static std::string Sign() { return Node::Find("FarmNameUI")->Descendant<MyText>("farmNameTxt")->PlainContent(); }
    static ChangeNameMgr& Mgr() { return ChangeNameMgr::Instance(); }
};

TEST_F(NamingTest, ANewFarmIsCalledSunnyAndItsFirstNameIsFreeAndCannotBeDeclined) {
    Do("ready");
    EXPECT_EQ(Sign(), "Sunny Farm");
    EXPECT_TRUE(Mgr().isFirstChange());
    OpenPage();
    RunFrames();
    EXPECT_FALSE(Shown("noThanksBtn"));
    EXPECT_FALSE(Shown("costContent"));
    EXPECT_FALSE(Shown("btnClose"));
    EXPECT_EQ(Page()->gameObject->Descendant<MyText>("curFarmName")->PlainContent(), "Sunny");

    // Nothing typed: the farm keeps the default name, and the first naming is over for good.
    Do("tap confirmBtn");
    EXPECT_FALSE(Page()->isActive()) << "the page hides at once";
    // The key does not exist in a new game, so its absence shows that nothing has been written
    // yet.
    EXPECT_FALSE(SaveFile::Exists(SaveKey::curFarmNameKey)) << "the name changes only after the fanfare";
    RunSeconds(1);
    EXPECT_EQ(SaveFile::Load<std::string>(SaveKey::curFarmNameKey), "Sunny");
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::isFirstChangeKey), false);
    EXPECT_EQ(SaveFile::Load<bool>(SaveKey::isFirstShowChangeNameUIKey), true);
    EXPECT_FALSE(Mgr().isFirstChange());
    EXPECT_EQ(Gems(), 0) << "the first name costs nothing";
}

TEST_F(NamingTest, ALaterRenameCostsFiveGemsAndIsRefusedWithoutThemOrWithoutAName) {
    // Stored before "ready", so that the game starts with a named farm and its free change used
    // up.
    Do("put save isFirstChangeKey false\nput save curFarmNameKey \"Meadow\"\nready");
    EXPECT_EQ(Sign(), "Meadow Farm");
    // One gem short of the price of 5.
    Do("grant gems 4");
    OpenPage();
    RunFrames();
    EXPECT_TRUE(Shown("noThanksBtn"));
    EXPECT_TRUE(Shown("costContent"));
    EXPECT_EQ(Page()->gameObject->Descendant<MyText>("costNumTxt")->PlainContent(), "5");

    Type("Clover");
    Do("tap confirmBtn");
    EXPECT_TRUE(Page()->isActive()) << "four gems are not enough";
    EXPECT_TRUE(VoUIPage::GetPage<TipUIPanel>()->isActive());
    EXPECT_NE(Do("screen").ToString().find("Not enough gems"), std::string::npos);

    // Now 4 + 1 = 5 gems are there, so only the empty name can be the reason for the refusal.
    Do("grant gems 1");
    Type("");
    // The second of waiting outlasts the fanfare, so a name accepted by mistake would show up in
    // the check below.
    Do("tap confirmBtn\nwait 1");
    EXPECT_TRUE(Page()->isActive()) << "an empty name is refused";
    EXPECT_EQ(Mgr().curFarmName(), "Meadow");

    Type("Clover Hill");
    Do("tap confirmBtn");
    // A press that slips through while the name is on its way must not charge a second time.
    Page()->OnConfirmBtnClick();
    // The name is still on its way after 0.2 seconds and has arrived by 0.7.
    RunSeconds(0.2);
    EXPECT_EQ(Sign(), "Meadow Farm") << "the board changes after the fanfare";
    RunSeconds(0.5);
    EXPECT_EQ(Sign(), "Clover Hill Farm") << "spaces are kept";
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(SaveFile::Load<std::string>(SaveKey::curFarmNameKey), "Clover Hill");
}

TEST_F(NamingTest, ANameReopenedBeforeItArrivesIsStillTheOneConfirmedAndPaidOnce) {
    // 12 gems would pay for two names. The 7 left at the end prove a single charge, since two
    // would leave 2.
    Do("put save isFirstChangeKey false\nready\ngrant gems 12");
    OpenPage();
    RunFrames();
    Type("Orchard");
    Do("tap confirmBtn");
    // Opening the page again empties its field; the confirmed name must not be lost with it.
    OpenPage();
    RunFrames();
    Type("Other");
    // This second confirmation comes while Orchard is on its way, so it must neither replace the
    // name nor charge.
    Do("tap confirmBtn");
    RunSeconds(1);
    EXPECT_EQ(Mgr().curFarmName(), "Orchard");
    EXPECT_EQ(Gems(), 7);
}

// A tag read as markup or a {0} filled in as a placeholder would change the sign. The other names
// check that scripts beyond Latin reach both the board and the save unchanged.
TEST_F(NamingTest, TypedWordsAreShownAsTheyAreNeverAsMarkupOrAPattern) {
    Do("ready");
    for (const std::string name : {"<b>Red</b>", "{0} & {1}", "向日葵", "ひまわり", "해바라기", "向日葵園"}) {
        // Each round takes the paid path and gets exactly the 5 gems it costs.
        Mgr().SetIsFirstChangeName(false);
        PlayerMgr::Instance().AddItem(Item::Gem, 5, ItemGetType::Award);
        OpenPage();
        RunFrames();
        Type(name);
        Do("tap confirmBtn\nwait 1");
        EXPECT_EQ(Sign(), name + " Farm");
        EXPECT_EQ(SaveFile::Load<std::string>(SaveKey::curFarmNameKey), name);
    }
}

TEST_F(NamingTest, TheBoardFollowsTheLanguageButKeepsTheName) {
    Do("put save isFirstChangeKey false\nput save curFarmNameKey \"Meadow\"\nready");
    GameManager::currentLanguage.Set(Language::Korean);
    // The frames let the board redraw after the change of language.
    RunFrames();
    EXPECT_EQ(Sign(), "Meadow 농장");
    // The language is static, so it is set back for the tests that follow.
    GameManager::currentLanguage.Set(Language::English);
}

TEST_F(NamingTest, AnEmptyNameThatReachesTheModelIsRefusedAndNothingIsCharged) {
    Do("put save isFirstChangeKey false\nput save curFarmNameKey \"Meadow\"\nready\ngrant gems 5");
    // Goes past the page and its own check, straight to the listener, which has to refuse the
    // empty name itself.
    ChangeNameEvent::onChangeFarmName.Raise("");
    EXPECT_EQ(Mgr().curFarmName(), "Meadow");
    EXPECT_EQ(Gems(), 5);
    // The refusal is reported as an error and not passed over in silence.
    EXPECT_GE(State("errors"), 1);
}

}  // namespace
}  // namespace fm
