#pragma once

#include "engine/scene/Schema.h"

namespace fm {

/// Marks the train's corner of the scene. It does nothing by itself.
class VipCarMgr : public Component {
public:
    static void Describe(Schema& /*schema*/) {}
};

}  // namespace fm
