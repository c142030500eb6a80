/*
 * Edits one line of text held in value_, with caret_ counting code points into it and composition_
 * holding what the input method has not yet committed. OnUpdate feeds keystrokes to Press and
 * Replace while editing_ is set. Every edit goes through Replace, which applies the limit, moves
 * the caret, refreshes the display and raises onValueChanged. Show writes the value with the
 * composition inserted at the caret, and GapAt reads the resulting layout to place the caret and
 * to find where a press landed.
 */
#include "engine/text/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/text/Paragraph.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

constexpr double kBlinkSeconds = 1;
/// As a share of the font size.
constexpr float kCaretWidth = 0.08f;

bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

void InputField::Describe(Schema& schema) {
    schema.Field("display", &InputField::display);
    schema.OptionalField("placeholder", &InputField::placeholder);
    schema.Field("limit", &InputField::limit);
    schema.Field("value", &InputField::value_);
}

void InputField::SetValue(std::string_view value) {
    composition_.clear();
    Replace(0, Length(), value);
}

void InputField::BeginEditing() {
    if (editing_ || !IsRunning()) return;
    for (const Ref<InputField>& other : Node::FindComponents<InputField>()) {
        if (other) other->EndEditing();
    }
    // Set only after the loop, which ends the editing of every field it finds and could otherwise
    // end this one. The others must also close their text entry before this one opens its own.
    editing_ = true;
    MoveCaret(Length());
    Input::BeginTextEntry(display->GetRect().ScreenRect());
}

void InputField::EndEditing() {
    if (!std::exchange(editing_, false)) return;
    // By now editing_ is false, so the Show inside Replace can bring back the placeholder.
    // Emptying composition_ in the same step keeps it from being shown twice.
    Input::EndTextEntry();
    // The last syllable of a Korean word is still being composed when the player reaches for the button.
    Replace(caret_, caret_, std::exchange(composition_, {}));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!editing_) return BeginEditing();
    // The layout now contains composed characters too, so its gaps do not match places in the
    // value.
    if (!composition_.empty()) return;
    const float x = display->GetRect().ScreenToLocal(event.position).x;
    int place = 0;
    while (place < Length() && x > (GapAt(place) + GapAt(place + 1)) / 2) ++place;
    MoveCaret(place);
}

void InputField::OnUpdate() {
    if (!editing_) return;
    // While the input method is composing, the keys are meant for it.
    bool composing = !composition_.empty();
    composition_ = Input::Composition();
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // An earlier stroke, such as Enter, may have ended the editing; the rest are then dropped.
        if (!editing_) return;
        if (!stroke.text.empty()) {
            Replace(caret_, caret_, stroke.text);
            composing = false;
        } else if (!composing) {
            Press(stroke.key);
        }
    }
    if (!editing_) return;
    Show();
    if (Input::PointerDown() && Pointers::HitTest(Input::PointerPosition()).handler != node) EndEditing();
}

void InputField::OnDisable() {
    // Unlike EndEditing, this discards the composition and raises no event.
    if (!std::exchange(editing_, false)) return;
    Input::EndTextEntry();
    composition_.clear();
    if (display) Show();
}

void InputField::Press(Key key) {
    switch (key) {
        // At either end of the text the range is empty, so nothing changes and no event is raised.
        case Key::Backspace: return Replace(std::max(caret_ - 1, 0), caret_, "");
        case Key::Delete: return Replace(caret_, std::min(caret_ + 1, Length()), "");
        case Key::Left: return MoveCaret(caret_ - 1);
        case Key::Right: return MoveCaret(caret_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Length());
        case Key::Enter:
        case Key::Escape: return EndEditing();
        default: return;
    }
}

void InputField::Replace(int begin, int end, std::string_view text) {
    // Needs 0 <= begin <= end <= Length().
    std::u32string codes = DecodeUtf8(value_).erase(begin, end - begin);
    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, IsControl);
    // The replaced part has already made room. With a limit of 5 and 4 code points left, "xyz"
    // adds only "x". The lower bound of 0 covers a value that was over the limit from the start.
    if (limit > 0) added = added.substr(0, std::max(limit - static_cast<int>(codes.size()), 0));

    const std::string value = EncodeUtf8(codes.insert(begin, added));
    const bool changed = std::exchange(value_, value) != value;
    // Comes after value_ is replaced, since MoveCaret clamps to the new length.
    MoveCaret(begin + static_cast<int>(added.size()));
    Show();
    // Raised last, when value, caret and display agree. Listeners get the local copy, which stays
    // the same even if one of them sets the value again.
    if (changed) onValueChanged.Raise(value);
}

void InputField::MoveCaret(int place) {
    caret_ = std::clamp(place, 0, Length());
    caretMovedAt_ = Time::Elapsed();
}

void InputField::Show() {
    display->richText = false;
    display->wrap = false;
    display->SetContent(EncodeUtf8(DecodeUtf8(value_).insert(caret_, DecodeUtf8(composition_))));
    if (placeholder) placeholder->SetActive(display->Content().empty() && !editing_);
}

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(value_).size());
}

float InputField::GapAt(int place) const {
    const Rect& box = display->GetRect().LocalRect();
    const std::vector<PlacedGlyph>& glyphs = display->GetLayout().glyphs;
    if (glyphs.empty()) return Lerp(box.min.x, box.max.x, SpareShares(display->align).x);
    if (place < std::ssize(glyphs)) return box.min.x + glyphs[place].pen.x;
    // Past the last glyph there is no pen to read, so its advance is added.
    return box.min.x + glyphs.back().pen.x + glyphs.back().glyph.advance * glyphs.back().size;
}

void InputField::Draw(DrawList& list) {
    if (!editing_ || !display) return;
    const Paint paint{.matrix = display->node->WorldMatrix(), .color = display->color};
    const float size = display->GetLayout().size;
    const float width = size * kCaretWidth;
    const float height = size * Paragraph::kLineHeight;
    const float bottom = display->GetRect().LocalRect().Center().y - height / 2;
    const float from = GapAt(caret_);
    const float to = GapAt(caret_ + static_cast<int>(DecodeUtf8(composition_).size()));

    list.AddSprite(paint, {{from, bottom}, {to, bottom + width}});
    // Visible for the first half of each period since the last move, so it stays lit while the
    // player types.
    if (std::fmod(Time::Elapsed() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
        list.AddSprite(paint, {{to, bottom}, {to + width, bottom + height}});
    }
}

}  // namespace fm
