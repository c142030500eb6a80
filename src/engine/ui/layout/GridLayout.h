#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace fm {

/// Puts the children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema& schema);

    GridLayout() { align = Anchors::At({0.5f, 1}); }

    Vec2 cellSize{100};
    Vec2 spacing;
    /// With neither this nor `rows`, as many as fit.
    int columns = 0;
    /// In place of `columns`: so many rows, filled column by column.
    int rows = 0;

protected:
    void Arrange(RectTransform& rect) override;
};

}  // namespace fm
