#pragma once

#include "engine/ui/HitArea.h"

namespace fm {

/// Takes touches and draws nothing.
class EmptyGraphic : public HitArea {};

}  // namespace fm
