#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// A farm standing in the scene.
class FarmGrid : public Component {
public:
    /// Where the camera looks to show the farm.
    Ref<Node> cameraFocusPoint;  // TODO(farm-scene)

    void OnCloseGame() {}
};

}  // namespace fm
