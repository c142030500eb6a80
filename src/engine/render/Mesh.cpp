/*
 * Packs normals into bytes, and gives each mesh built from data its bounds and a fresh id.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/ResourceId.h"

namespace fm {

MeshVertex::MeshVertex(Vec3 position, Vec3 normal, std::uint32_t color, Surface surface)
    : position(position), color(color), surface(surface) {
    // A component of 0.5 becomes 64, as 63.5 rounds away from zero. The clamp keeps a normal
    // slightly too long within a signed byte.
    for (int i = 0; i < 3; ++i)
        normalSteps[i] = static_cast<std::int8_t>(std::round(std::clamp(normal[i], -1.0f, 1.0f) * 127));
}

Vec3 MeshVertex::Normal() const {
    return Normalized(Vec3(normalSteps[0], normalSteps[1], normalSteps[2]));
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NewResourceId()) {
    for (const MeshVertex& vertex : vertices_) bounds_.Include(vertex.position);
}

}  // namespace fm
