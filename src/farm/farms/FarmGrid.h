#pragma once

#include "engine/scene/Component.h"

namespace fm {

/// A farm standing in the scene.
class FarmGrid : public Component {
public:
    /// Where the camera looks to show the farm.
    Ref<Node> cameraFocusPoint;  // TODO(farm-scene)

    /// Where the farm's workers appear.
    Ref<Node> farmerSpawnPoint();

    void OnCloseGame() {}
};

}  // namespace fm
