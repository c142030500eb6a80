#pragma once

#include "engine/ui/Anchors.h"
#include "engine/ui/layout/Layout.h"

namespace fm {

/// Scales its node evenly so that its rectangle fits into its parent's on any screen, or covers it. It sets the scale
/// only when a size changes, so a tween of the scale is best put on another node.
class ScaleFitter final : public Layout {
public:
    static void Describe(Schema& schema);

    /// Kept free inside the parent.
    Insets margin;
    /// It never grows past this in order to fit.
    float maxScale = 1;
    /// Grows or shrinks until no part of the parent is left bare, as a backdrop should.
    bool cover = false;

protected:
    void Arrange(RectTransform& rect) override;
    std::uint64_t Fingerprint() const override;

private:
    Vec2 Room() const;
};

}  // namespace fm
