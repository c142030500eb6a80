#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Event.h"
#include "engine/render/Drawable.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

class Text;
enum class Key;

/// One line that the player types, by keys or through an input method. A press on it begins the editing; Enter,
/// Escape or a press elsewhere ends it and keeps what was typed. Lengths and places count code points.
class InputField : public Drawable, public PointerHandler {
public:
    static void Describe(Schema& schema);

    /// Shows the value as it stands, never as rich text.
    Ref<Text> display;
    /// Shown while it is empty and not being edited. Optional.
    Ref<Node> placeholder;
    /// The most that it holds; 0 for no limit.
    int limit = 0;

    /// Also when code changes the value.
    Event<const std::string&> onValueChanged;

    const std::string& Value() const { return value_; }
    /// Drops control characters and what is past the limit.
    void SetValue(std::string_view value);

    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;
    /// Draws the caret, and a line under what is being composed.
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Press(Key key);
    /// Puts `text` in the place of the code points from `begin` to `end`, and the caret after it.
    void Replace(int begin, int end, std::string_view text);
    void MoveCaret(int place);
    void Show();
    int Length() const;
    /// In the display's own space: the x of the gap before a code point.
    float GapAt(int place) const;

    std::string value_;
    std::string composition_;
    int caret_ = 0;
    double caretMovedAt_ = 0;
    bool editing_ = false;
};

}  // namespace fm
