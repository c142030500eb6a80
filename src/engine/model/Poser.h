#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fm {

struct PartPose;

/// A component that moves the parts of the models on its node and below it. The nearest one counts.
class Poser : public Component {
public:
    /// Changes `pose`, which comes in at rest. Asked only while a frame is drawn.
    virtual void PosePart(std::string_view name, PartPose& pose) const = 0;
};

}  // namespace fm
