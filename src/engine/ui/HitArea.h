#pragma once

#include "engine/ui/Graphic.h"

namespace fm {

/// Takes touches on its rectangle and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { takesTouches = true; }
};

}  // namespace fm
