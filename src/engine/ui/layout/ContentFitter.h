#pragma once

#include "engine/ui/layout/Layout.h"

namespace fm {

/// Gives its rectangle the size that the node's graphic would like: a text's lines, or a picture's native size.
class ContentFitter final : public Layout {
public:
    static void Describe(Schema& schema);

    Fit fit = Fit::Both;
    Vec2 min;
    /// A text that is held back by the width wraps, and so grows in height.
    Vec2 max{INFINITY};

protected:
    void Arrange(RectTransform& rect) override;
};

}  // namespace fm
