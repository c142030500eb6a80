#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

class GridLayout;
class ScrollView;

/// Anchors the grid of the `ScrollView` beside it, and jumps to one of its rows.
class IScrollRect : public Component {
public:
    static void Describe(Schema& schema);

    enum class AlignmentEnum { Horizontal, Vertical };
    enum class PivotEnum { Top, Center, Bottom };
    friend constexpr std::string_view NamesOf(AlignmentEnum) { return "horizontal vertical"; }
    friend constexpr std::string_view NamesOf(PivotEnum) { return "top center bottom"; }

    AlignmentEnum alignment = AlignmentEnum::Vertical;
    PivotEnum pivot = PivotEnum::Top;
    /// Whether a row is brought to the edge of the view, or else to its middle.
    bool top = false;

    void Init();
    void MoveToIndex(int index);

protected:
    void OnStart() override { Init(); }

private:
    Ref<ScrollView> scrollRect;
    Ref<GridLayout> group;
};

}  // namespace fm
