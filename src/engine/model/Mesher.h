#pragma once

#include <memory>
#include <vector>

#include "engine/model/Shape.h"

namespace fm {

struct PartMesh {
    std::shared_ptr<const Mesh> mesh;
    bool castsShadow = true;
};

/// Merges shapes into as few meshes as it can. Wide scenery is cut into patches, so that what is off screen can be
/// skipped. Meshes that come out alike are one and the same, also between models, so that they are drawn together.
std::vector<PartMesh> MergeShapes(const std::vector<Shape>& shapes, bool far);

}  // namespace fm
