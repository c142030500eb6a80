/*
 * Builds a small page of buttons and texts, drives it by scripted commands and direct calls, and
 * checks what fires and what is shown. The page is written as an asset and the game tables are
 * loaded before the scene opens. Handlers note the frame of every run in a list owned by the test
 * body, so both the number of runs and the gaps between them can be checked. The language is
 * static state that outlives a test, so the fixture puts it back to English at the end.
 */
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/widgets/ButtonInfo.h"
#include "foundation/ui/widgets/ChangeText.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "state/GameManager.h"
#include "state/config/GameDataManager.h"
#include "support/GameTest.h"

namespace fm {
namespace {

// The kit's own buttons and labels, as the game's pages have them.
constexpr const char* kBench = R"(<asset>
  <import path="Kit/buttons"/>
  <scene><node name="canvas"><Canvas/>
    <button name="more" text="+1" at="0 600"/>
    <button name="plain" id="9016" at="0 400"/>
    <pressable name="swapping" sprite="UI/Kit/button-leaf" size="200" at="0 200"/>
    <label name="confirm" id="9016" at="0 0"/>
    <label name="move" at="0 -100"/>
    <label name="loose" text="Just words" at="0 -200"/>
    <rect name="local" size="600 72" at="0 -500"><Text/><ILocalText languageId="9017"/></rect>
    <rect name="tips" size="600 72" at="0 -300"><Text/><ChangeText languageList="9014, 9016, 9017"/></rect>
    <rect name="nothing" size="600 72" at="0 -400"><Text text="stays"/><ChangeText/></rect>
  </node></scene>
</asset>)";

class GameWidgetsTest : public GameTest {
protected:
    GameWidgetsTest() {
        WriteAsset("worlds/bench.xml", kBench);
        GameDataManager::Instance().Init();
        Do("scene bench");
    }
    ~GameWidgetsTest() override { GameManager::currentLanguage.Set(Language::English); }

    template <class T>
    static Ref<T> Get(const char* name) {
        return Node::Find(name)->Get<T>();
    }

    /// A handler that notes the frame on which it runs.
    static Action Recorder(List<std::int64_t>& frames) {
        return {Owner::WholeRun(), [&frames] { frames.push_back(Time::Frame()); }};
    }
};

// Gives one entry fewer than it gets: frames 3, 16 and 25 give 13 and 9. No frames or a single one
// give an empty list.
List<std::int64_t> Waits(const List<std::int64_t>& frames) {
    List<std::int64_t> waits;
    for (int i = 1; i < frames.Count(); ++i) waits.push_back(frames[i] - frames[i - 1]);
    return waits;
}

TEST_F(GameWidgetsTest, AHeldButtonRepeatsAtAQuickeningPaceAndStartsOverWhenPressedAgain) {
    const Ref<MyButton> more = Get<MyButton>("more");
    List<std::int64_t> fired;
    more->AddBtnEvent(Recorder(fired), true);

    // 0.42 s, 0.294 s, 0.2058 s and so on, each rounded up to whole frames of 1/30 s, down to one frame.
    Do("hold more 2");
    List<std::int64_t> waits = Waits(fired);
    // Each wait is 0.7 of the one before: 0.42 * 30 is 12.6, so 13 frames; the eighth, 1.04, still
    // takes 2, and the ninth, 0.73, takes 1. These twelve add up to 49 of the 60 frames held, and
    // the rest is cut off.
    waits.resize(12);
    EXPECT_EQ(waits, (List<std::int64_t>{13, 9, 7, 5, 4, 3, 2, 2, 1, 1, 1, 1}));

    fired.clear();
    // Half a second is 15 frames: enough for the first wait of 13, too short for the 9 after it.
    Do("wait 1\nhold more 0.5");
    EXPECT_EQ(Waits(fired), List<std::int64_t>{13}) << "a new hold begins again at the slowest pace";

    fired.clear();
    Do("tap more\nwait 1");
    EXPECT_EQ(fired.Count(), 1) << "a tap fires once, and its click adds nothing";
    // All three are sent between two frames, so a button that merely looked once a frame whether
    // it is held would miss the press.
    for (const PointerKind kind : {PointerKind::Down, PointerKind::Up, PointerKind::Click})
        Pointers::Send(more->node, kind);
    RunFrames(3);
    EXPECT_EQ(fired.Count(), 2) << "also a press and release that no frame saw";
}

TEST_F(GameWidgetsTest, ALockedButtonAnswersOnlyTheTutorial) {
    const Ref<MyButton> plain = Get<MyButton>("plain");
    List<std::int64_t> clicks;
    List<std::int64_t> guided;
    const Action click = Recorder(clicks);
    const Action guide = Recorder(guided);
    plain->AddBtnEvent(click);
    plain->AddBtnEvent(click);
    plain->AddBtnEvent(guide, false, true);

    plain->SetInteractable(false);
    Do("tap plain");
    EXPECT_EQ(clicks.Count(), 0);
    EXPECT_EQ(guided.Count(), 1);

    // From here one tap adds two to each count: click was added twice, and guide answers once for
    // the tutorial and once as a click.
    plain->SetInteractable(true);
    Do("tap plain");
    EXPECT_EQ(clicks.Count(), 2) << "added twice, it runs twice";
    EXPECT_EQ(guided.Count(), 3) << "a tutorial handler is also a click handler";

    // One removal ends both roles of the handler, so its count stays at 3 while clicks goes on
    // from 2 to 4.
    plain->RemoveBtnClickEvent(guide);
    Do("tap plain");
    EXPECT_EQ(guided.Count(), 3);
    plain->RemoveAllClickEvent();
    Do("tap plain");
    EXPECT_EQ(clicks.Count(), 4) << "removing all leaves no copy behind";
}

TEST_F(GameWidgetsTest, AButtonChangesItsFaceOnlyWhenItHasBoth) {
    const Ref<MyButton> swapping = Get<MyButton>("swapping");
    const Ref<Image> face = Get<Image>("swapping");
    const Sprite leaf = face->GetSprite();
    swapping->SetInteractable(false);
    EXPECT_FALSE(swapping->IsInteractable());
    EXPECT_EQ(face->GetSprite(), leaf);

    const Ref<ButtonInfo> info = Get<ButtonInfo>("swapping");
    info->selectImg = Sprite::Find("UI/Kit/button-gold");
    info->unSelectImg = Sprite::Find("UI/Kit/button-stone");
    // The button is locked already, so setting the same state again must still put on the face.
    swapping->SetInteractable(false);
    EXPECT_EQ(face->GetSprite(), info->unSelectImg);
    swapping->SetInteractable(true);
    EXPECT_EQ(face->GetSprite(), info->selectImg);
}

TEST_F(GameWidgetsTest, EveryTextFollowsAChangeOfLanguageAtOnce) {
    Get<MyText>("move")->SetText("1034", "Barn");
    const std::pair<Language, const char*> confirms[] = {{Language::Chinese, "确认"},
                                                         {Language::ChineseTraditional, "確認"},
                                                         {Language::Japanese, "決定"},
                                                         {Language::Korean, "확인"},
                                                         {Language::English, "Confirm"}};
    for (const auto& [language, confirm] : confirms) {
        GameManager::currentLanguage.Set(language);
        // No frame runs between the change and the looks.
        Do(fmt::format("expect label confirm == {0}\nexpect label plain == {0}", confirm));
        EXPECT_EQ(Get<MyText>("move")->Content(), ILocal::GetById("1034", {"Barn"}));
        EXPECT_NE(Get<MyText>("move")->Content().find("Barn"), std::string::npos);
    }
    Do("expect label loose == Just words\nexpect label local == Cancel");
    // The loop ended in English, where a text that follows the language and one that does not both
    // read Cancel. Japanese tells them apart.
    GameManager::currentLanguage.Set(Language::Japanese);
    // A template's text takes the language only when it is shown again.
    Do("expect label local == Cancel");
    const Ref<Node> local = Node::Find("local");
    local->SetActive(false);
    local->SetActive(true);
    Do("expect label local == キャンセル");
    GameManager::currentLanguage.Set(Language::English);

    // A change of language must no longer reach a destroyed label; an error logged by that would
    // show in the count below.
    Node::Find("confirm")->Destroy();
    GameManager::currentLanguage.Set(Language::Korean);
    Do("wait 0.1\nexpect label plain == 확인");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(GameWidgetsTest, ATextShowsItsArgumentsUpToTheFirstEmptyOne) {
    const Ref<MyText> move = Get<MyText>("move");
    const std::pair<std::array<const char*, 4>, const char*> cases[] = {
        {{"1034", "Barn", "", ""}, "Move to Barn"},
        {{"1034", "Barn", "", "Mill"}, "Move to Barn"},
        {{"9016", "", "Barn", ""}, "Confirm"},
        {{"no such id", "", "", ""}, ""},
    };
    for (const auto& [call, shown] : cases) {
        // Reading stops at the first empty argument, so Mill is dropped in the second case and
        // Barn in the third.
        move->SetText(call[0], call[1], call[2], call[3]);
        EXPECT_EQ(move->Content(), shown) << call[0];
    }

    move->SetText("1034", "Barn");
    move->SetText("");
    move->Clear();
    move->ShowText();
    EXPECT_EQ(move->Content(), "Move to Barn") << "an empty id leaves what is shown";

    move->SetText("1034", "", "Barn");
    // Barn comes after an empty argument, so nothing fills the placeholder. The count below is for
    // the whole test: the unknown id and the empty one logged nothing.
    EXPECT_EQ(move->Content(), "Move to {0}");
    EXPECT_EQ(Log::ErrorCount(), 1) << "the placeholder that nothing fills is logged";
}

TEST_F(GameWidgetsTest, ChangingTextsShowEachIdOnceAPass) {
    const Ref<Text> tips = Get<Text>("tips");
    List<std::string> shown{tips->Content()};
    for (int change = 0; change < 2; ++change) {
        RunSeconds(2.1);
        shown.push_back(tips->Content());
    }
    // Three texts were noted, the first before any time passed, and three ids are looked for, so
    // none can have come twice. Their order is not checked.
    for (const char* id : {"9014", "9016", "9017"}) EXPECT_TRUE(shown.Contains(ILocal::GetById(id))) << id;

    RunSeconds(2.1);
    // The list holds the ids still to come: the third change refilled it with three and took one.
    EXPECT_EQ(Get<ChangeText>("tips")->languageList.Count(), 2) << "a second pass has begun with all three";
    Do("expect label nothing == stays");
}

}  // namespace
}  // namespace fm
