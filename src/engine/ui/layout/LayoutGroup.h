#pragma once

#include <vector>

#include "engine/ui/Anchors.h"
#include "engine/ui/layout/Layout.h"

namespace fm {

/// A layout that places its node's active children, in order, and closes up over the hidden ones.
class LayoutGroup : public Layout {
public:
    static void Describe(Schema& schema);

    Insets padding;
    /// The point of the rectangle that the children gather at when there is room to spare.
    Anchors align;
    Fit fit = Fit::None;

protected:
    std::vector<RectTransform*> Items() const;
    std::uint64_t Fingerprint() const override;

    /// Fits the rectangle to a block of children of that size, and gives the room inside the padding.
    Rect MakeRoom(RectTransform& rect, Vec2 block) const;
};

/// Tells the group above how to treat this node.
class LayoutItem final : public Component {
public:
    static void Describe(Schema& schema);

    /// Stays where it is, as a background or a badge does.
    bool ignore = false;
    /// In a row or a column: its share of the length that the others leave, in place of a length of its own.
    float flex = 0;
};

}  // namespace fm
