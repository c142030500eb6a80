#pragma once

#include "engine/render/Drawable.h"

namespace fm {

/// Cuts what its node and those below it draw, and the touches they take, to the upright box around its rectangle.
class Clip final : public Drawable {
public:
    void PrepareDraw(DrawList& list) override;
};

}  // namespace fm
