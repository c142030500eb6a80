#pragma once

#include "engine/ui/Graphic.h"

namespace fm {

/// Dims its rectangle except for one hole, which follows a target. Touches in the hole pass through the mask and all
/// below it; all others stop there.
class HollowMask : public Graphic {
public:
    static void Describe(Schema& schema);

    HollowMask();

    /// May be inactive. Without one there is no hole.
    Ref<RectTransform> target;

    /// In the node's own space; empty without a target.
    Rect Hole() const;

    void Draw(DrawList& list) override;
};

}  // namespace fm
