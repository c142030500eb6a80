#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace fm {

/// Puts the children one after another, each at its own size.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Schema& schema);

    float spacing = 0;
    /// Makes every child as broad as the line. A child whose anchors stretch that way is so anyhow.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : along_(axis), across_(1 - axis) {}

    void Arrange(RectTransform& rect) override;

private:
    bool IsStretched(const RectTransform& item) const;

    const int along_;
    const int across_;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) { align = Anchors::At({0.5f, 1}); }
};

}  // namespace fm
