#include "engine/render/Mesh.h"

#include <utility>

#include "engine/render/ResourceId.h"

namespace fm {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), id_(NewResourceId()) {
    for (const MeshVertex& vertex : vertices_) bounds_.Include(vertex.position);
}

}  // namespace fm
