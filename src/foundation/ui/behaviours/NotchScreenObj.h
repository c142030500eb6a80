#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// Marks a node that a notch in the screen could hide.
class NotchScreenObj : public Component {
public:
    static void Describe(Schema& schema);

    /// The notch's depth.
    int Cut = 80;
};

}  // namespace fm
