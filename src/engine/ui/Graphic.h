#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace fm {

class RectTransform;
struct Paint;

/// Something flat that fills its node's rectangle, under a canvas or in the world. A subclass overrides `Draw`.
class Graphic : public Drawable {
public:
    static void Describe(Schema& schema);

    Color color;
    bool grey = false;
    /// Whether a touch on its rectangle stops here, to be handled by this node or the nearest handler above it.
    /// Pictures do so unless told otherwise; texts do not.
    bool takesTouches = false;

    /// The node's rectangle. A node without one is given one.
    RectTransform& GetRect() const;

    /// The size that it would like, for a `ContentFitter`.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

protected:
    void OnCreate() override { GetRect(); }

    /// Its place, colour and greyness, with the look of the button that it is part of.
    Paint MakePaint() const;
    /// To be called when the preferred size may have changed.
    void InvalidateLayout() const;

private:
    mutable Ref<RectTransform> rect_;
};

}  // namespace fm
