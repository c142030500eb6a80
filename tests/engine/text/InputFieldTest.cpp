/*
 * Drives an InputField with simulated taps, typing and key presses, and compares its value, its
 * display and the changes it reports. Input goes into InputFeed and takes effect when frames run,
 * so each helper ends with RunFrames. Typing reaches the field only between a tap on it and the
 * end of its text entry.
 */
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class InputFieldTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    InputFieldTest() {
        field->onValueChanged.Add(field, [this](const std::string& value) { changes.push_back(value); });
        RunFrames();
    }

    void Tap(Vec2 point) {
        InputFeed::PointerDown(point);
        InputFeed::PointerUp(point);
        RunFrames(2);
    }

    void Type(std::string text) {
        InputFeed::Type(std::move(text));
        RunFrames();
    }

    // Down and up arrive within one frame, and the press must still count.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames();
    }

    const Ref<InputField> field = Build(R"(
        <node layer="UI"><Canvas/>
          <node><RectTransform size="600 100"/><Image/><InputField limit="4"/>
            <node name="display"><RectTransform anchor="fill"/><Text/></node>
            <node name="placeholder"/>
          </node>
        </node>)")
                                      ->GetInChildren<InputField>();
    std::vector<std::string> changes;
};

TEST_F(InputFieldTest, EditsByCodePointWithinItsLimit) {
    Type("no");
    Tap(kMiddle);
    // The line break is dropped, and each character counts as one whatever its length in bytes, so
    // two of the four places are used.
    Type("农\n🌽");
    Press(Key::Left);
    // Only "<b" fits in the two places left, and "full" then adds nothing. The display shows the
    // bracket as plain text.
    Type("<b>");
    Type("full");
    EXPECT_EQ(field->display->PlainContent(), "农<b🌽");
    EXPECT_FALSE(field->placeholder->IsActive());

    Press(Key::Delete);
    // Puts the caret before the first character: Backspace then finds nothing, Right steps over 농,
    // and the second Backspace removes it.
    Tap(kMiddle - Vec2(100, 0));
    Press(Key::Backspace);
    Press(Key::Right);
    Press(Key::Backspace);
    Press(Key::Enter);
    Type("no");
    field->SetValue("");
    EXPECT_EQ(changes, (std::vector<std::string>{"农🌽", "农<b🌽", "农<b", "<b", ""}));
    EXPECT_TRUE(field->placeholder->IsActive());
}

TEST_F(InputFieldTest, ShowsACompositionAndKeepsItWhenThePlayerTapsElsewhere) {
    Tap(kMiddle);
    Type("농");
    InputFeed::Compose("자");
    RunFrames();
    // During a composition the key must not delete 농, which is already entered.
    Press(Key::Backspace);
    EXPECT_EQ(field->display->Content(), "농자");
    EXPECT_EQ(field->Value(), "농");

    InputFeed::Compose("장");
    Tap({10, 10});
    EXPECT_EQ(field->Value(), "농장");
    EXPECT_FALSE(Input::TextEntry());
}

TEST_F(InputFieldTest, GivesUpTheKeyboardWhenHidden) {
    Tap(kMiddle);
    EXPECT_TRUE(Input::TextEntry());
    field->node->SetActive(false);
    // Holds at once, with no frame in between.
    EXPECT_FALSE(Input::TextEntry());
}

}  // namespace
}  // namespace fm
