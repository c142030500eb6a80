#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Marks the statue: a tap on what carries it opens the gift pack's page.
class FreedomWoman : public Component {};

}  // namespace fm
