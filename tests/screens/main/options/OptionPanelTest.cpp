/*
 * Opens the settings page the way the main menu does and works its language list, sound switch,
 * unit table and contact button. The outcome is read from the page's nodes, from the stored
 * preferences and from the links the game reports as opened. Open starts the game only when none
 * is running, so values and files that the start must read have to be put in place before the
 * first call.
 */
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/main/options/OptionPanel.h"
#include "state/GameManager.h"
#include "support/GameTest.h"

namespace fm {
namespace {

/// The links that were opened since the last asking.
std::string LinksOf(const Json& answer) {
    // An answer without links gives an empty text, which differs from the "[]" of an empty list.
    const Json* links = answer.Find("links");
    return links ? links->ToString() : "";
}

class OptionPanelTest : public GameTest {
protected:
    /// As the main menu does, with the sound switch's state.
    void Open() {
        // A second call in the same test opens the page again in the running game, which the sound
        // test needs to see the state kept between openings.
        if (!GameManager::Current()) Do("ready");
        VoUIPage::ShowPage<OptionPanel>(PageData(AudioController::Instance().isAudioSwitchOn.Value() ? 1 : 0));
        Do("wait 0.5");
    }

    /// A node of the page, shown or not.
    static Ref<Node> PageNode(std::string_view name) {
        // Gives null while the page has not been created, so a test can assert on the result
        // before using the node.
        const Ref<OptionPanel> page = VoUIPage::GetPage<OptionPanel>();
        return page && page->gameObject ? page->gameObject->Descendant(name) : nullptr;
    }

    // The waits let the list finish opening before the button is tapped, and finish closing before
    // the result is checked.
    void Choose(const char* button) { Do(std::string("tap langBtn\nwait 0.5\ntap ") + button + "\nwait 0.5"); }
};

TEST_F(OptionPanelTest, ALanguageIsStoredByItsPlaceAndRedrawsTheOpenTextsAtOnce) {
    Open();
    Do("expect label titleTxt == Settings\nexpect label langBtn == English");
    // The stored number is not the position in this table: Korean is 4, English 1. The game starts
    // in English and the table ends with it, so every choice is a real change and the way back is
    // covered too.
    const struct {
        const char* button;
        int stored;
        Language language;
        const char* title;
        const char* label;
    } cases[] = {
        {"K_Btn", 4, Language::Korean, "설정", "한국어"},
        {"J_Btn", 3, Language::Japanese, "設定", "日本語"},
        {"C_Btn1", 2, Language::ChineseTraditional, "設定", "繁體中文"},
        {"C_Btn0", 0, Language::Chinese, "设置", "简体中文"},
        {"E_Btn", 1, Language::English, "Settings", "English"},
    };
    for (const auto& [button, stored, language, title, label] : cases) {
        Choose(button);
        // The fallback of -1 keeps a missing value apart from 0, which stands for Chinese.
        EXPECT_EQ(Preferences::GetInt(GameManager::kLanguageKey, -1), stored) << button;
        EXPECT_EQ(GameManager::currentLanguage.Value(), language) << button;
        Do(std::string("expect label titleTxt == ") + title + "\nexpect label langBtn == " + label +
           "\nexpect not visible LanguageUI\nexpect fits");
    }
}

TEST_F(OptionPanelTest, ChoosingTheStoredLanguageOnlyClosesTheList) {
    // Stored before Open starts the game, so English counts as a language already chosen and not
    // merely as the default.
    Do("put pref Game_Cur_Langeuae 1");
    Open();
    const Ref<Node> list = PageNode("LanguageUI");
    ASSERT_TRUE(list);
    const Vec3 rest = list->LocalPosition();
    int changes = 0;
    const Subscription counting =
        GameManager::currentLanguage.Subscribe(Owner::WholeRun(), [&](Language) { ++changes; });
    // Cleared after subscribing, so that a report of the current value at that moment is not taken
    // for a change made by the choice.
    changes = 0;
    Choose("E_Btn");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(list->IsActive());
    EXPECT_EQ(list->LocalPosition(), rest) << "back where it opens from";
    // Opening the list again shows that closing it left it usable, with the mark on English alone
    // of the two buttons checked.
    Do("tap langBtn\nwait 0.5\nexpect visible E_Btn/current\nexpect not visible J_Btn/current");
    EXPECT_TRUE(list->IsActive());
    EXPECT_EQ(list->LocalPosition(), rest);
    counting.Cancel();
}

TEST_F(OptionPanelTest, TheLanguageAndTheSoundSwitchOutliveARestart) {
    Open();
    Choose("J_Btn");
    // Both settings are changed in this run and read in a separate one, so they can get there only
    // through storage.
    Do("tap switchTgl\nwait 0.2");
    // The loading page of the next start already speaks Japanese.
    EXPECT_TRUE(
        RunApart("wait 2\nexpect text クローバー草原\nexpect pref Game_Cur_Langeuae == 3\n"
                 "expect save audioSwitchKey == false"));
}

TEST_F(OptionPanelTest, TheRestoreRowIsLeftOutAndTheRowsCloseUp) {
    Open();
    Do("expect not visible resumeBtn\nexpect tappable btnUnit");
    const Ref<Node> resumeRow = PageNode("resumeRow");
    const Ref<Node> unitRow = PageNode("unitRow");
    const Ref<Node> languageRow = PageNode("languageRow");
    const Ref<Node> soundRow = PageNode("soundRow");
    ASSERT_TRUE(resumeRow && unitRow && languageRow && soundRow);
    // The unit row has to take the exact place of the hidden restore row. The equal distances
    // checked next show that the rows below moved up with it and left no gap.
    EXPECT_EQ(unitRow->Position(), resumeRow->Position());
    EXPECT_NEAR(languageRow->Position().y - unitRow->Position().y, soundRow->Position().y - languageRow->Position().y,
                0.01);
}

TEST_F(OptionPanelTest, TheSoundSwitchIsStoredAndShownOnTheNextOpening) {
    Open();
    Do("tap switchTgl\nwait 0.2");
    EXPECT_FALSE(AudioController::Instance().isAudioSwitchOn.Value());
    Do("tap backBtn\nwait 0.5\nexpect not visible switchTgl");
    // Open passes the switch's current state to the page, so the off picture must appear without
    // another tap.
    Open();
    Do("expect visible switchTgl/whenOff\nexpect not visible switchTgl/whenOn");
    Do("tap switchTgl\nwait 0.2");
    EXPECT_TRUE(AudioController::Instance().isAudioSwitchOn.Value());
}

TEST_F(OptionPanelTest, TheUnitLettersOpenOverThePage) {
    Open();
    Do("expect not visible UIUnit\ntap btnUnit\nwait 0.5\nexpect visible UIUnit\nexpect text 1T = 1,000B\nexpect fits");
}

TEST_F(OptionPanelTest, WithoutACommunityPageThereIsNoContactButton) {
    Open();
    Do("expect visible btnUnit\nexpect not visible Contact US\nexpect fits");
}

TEST_F(OptionPanelTest, TheContactButtonOpensTheCommunityPageOnceItIsSet) {
    // Written before Open, because the start of the game comes first there and the address has to
    // be in place by then. The store page stays empty to show that the community address alone is
    // enough.
    WriteAsset("settings/addresses.csv", "name,address\nstorePage,\ncommunityPage,https://example.org/farm\n");
    Open();
    // The leading events command empties the list of links, so the one read below can come only
    // from this tap.
    Do("events\ntap Contact US\nwait 0.1\nexpect not text This page isn't available yet.");
    EXPECT_EQ(LinksOf(Do("events")), R"(["https://example.org/farm"])");
}

}  // namespace
}  // namespace fm
