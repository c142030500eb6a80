#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class GridLayout;
class RectTransform;
class ScrollView;

/// Lays out the grid of the `ScrollView` beside it, and scrolls it.
class EasyAutoGridNormal : public Component {
public:
    static void Describe(Schema& schema);

    enum class Direction { Horizontal, Vertical };
    friend constexpr std::string_view NamesOf(Direction) { return "horizontal vertical"; }

    Direction dir = Direction::Horizontal;
    /// The cells across the direction of scrolling.
    int fixedCount = 1;
    int curIndex = 0;

    /// Comes before the others.
    void Init();
    void MoveToIndex(int index);
    void MoveToTop();
    void MoveToDown();

private:
    bool IsVertical() const { return dir == Direction::Vertical; }

    List<Ref<RectTransform>> trans;
    Ref<ScrollView> rect;
    Ref<GridLayout> grid;
    /// The size of the view.
    Vec2 sizeDelta;
};

}  // namespace fm
