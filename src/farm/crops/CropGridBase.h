#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class CropGridBase : public Component {
public:
    /// Pens only: the world positions of the pen's feed zone, its centre and a corner.
    Vec3 feedCenter{};    // TODO(crops)
    Vec3 feedOffset{};    // TODO(crops)
    int _gridId = 0;      // TODO(crops)
    int _cropGridId = 0;  // TODO(crops)
    /// No worker has claimed it.
    bool isLeisure = true;  // TODO(crops)
    /// Plant plots only: the corners of a feed zone, if the plot has one.
    Ref<Node> feedCenterTrans;  // TODO(crops)
    Ref<Node> feedOffsetTrans;  // TODO(crops)

    void PowerHarvest() {}                                                    // TODO(crops)
    void SetProductTimeAndOuput(float /*productTime*/, double /*output*/) {}  // TODO(crops)
};

}  // namespace fm
