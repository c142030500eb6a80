#pragma once

#include <array>
#include <vector>

#include "engine/model/Shape.h"

namespace fm {

/// A corner of a face, with its own normal and colour.
struct FaceCorner {
    Vec3 position;
    Vec3 normal;
    Color color;
};

/// Corners a, b, c for which `cross(b - a, c - a)` points outwards.
using Face = std::array<FaceCorner, 3>;

/// The coloured triangles of a shape, in the space of its part. A `coarse` one has no bevels and fewer sides.
std::vector<Face> Tessellate(const Shape& shape, bool coarse = false);

}  // namespace fm
