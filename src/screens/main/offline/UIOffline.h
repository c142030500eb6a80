#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// An older popup form of the earnings page. Nothing opens it; it stays so that templates that name it still load.
class UIOffline : public Component {
public:
    static void Describe(Schema& /*schema*/) {}
};

}  // namespace fm
