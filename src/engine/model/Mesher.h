#pragma once

#include <memory>
#include <vector>

#include "engine/model/Shape.h"

namespace fm {

/// The mesh of one moving part, and whether it casts a shadow.
struct PartMesh {
    std::shared_ptr<const Mesh> mesh;
    bool castsShadow = true;
};

/// Merges shapes into one mesh, and another for those that cast no shadow. Meshes that come out alike are one and the
/// same, also between models, so that they are drawn together.
std::vector<PartMesh> MergeShapes(const std::vector<Shape>& shapes, bool far);

}  // namespace fm
