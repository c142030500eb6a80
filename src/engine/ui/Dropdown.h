#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/ui/Button.h"

namespace fm {

class Text;

/// A button that opens a list of options in front of everything else, and shows the chosen one.
class Dropdown : public Button {
public:
    static void Describe(Schema& schema);

    Ref<Text> label;
    /// An inactive sample of the open list, at the place where it opens.
    Ref<Node> list;
    /// Inside `list`, under a layout: the sample of a row, with a text. If it is a `Toggle`, the chosen row is on.
    Ref<Button> item;

    /// With the option's index; also when code changes it.
    Event<int> onValueChanged;

    const List<std::string>& Options() const { return options_; }
    int Value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotice(int index);

    /// The rows of the open list are named after the sample and their index: "item0", "item1" and so on.
    void Open();
    void Close();
    bool IsOpen() const { return static_cast<bool>(overlay_); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { SetValueWithoutNotice(value_); }
    void OnDisable() override;

private:
    void AddRow(const Node& sample, int index);

    List<std::string> options_;
    int value_ = 0;
    /// Covers the canvas while the list is open, so that a touch anywhere else closes it.
    Ref<Node> overlay_;
};

}  // namespace fm
