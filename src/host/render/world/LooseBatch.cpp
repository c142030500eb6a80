/*
 * Places small opaque meshes in the world on the CPU and gathers them into one vertex and one
 * index buffer, so that each layer takes a single draw call. `Load` picks the instances, has `Add`
 * append their corners and sort their triangles by layer, then lays the layers end to end and
 * uploads them. `Draw` only looks up a layer's range, which holds until the next `Load`. Instances
 * that `Load` leaves in the list are for the caller to draw by other means.
 */
#include "host/render/world/LooseBatch.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

#include <glm/gtc/packing.hpp>

namespace fm {
namespace {

/// Larger meshes are cheaper to place on the GPU.
constexpr int kLargestMesh = 300;
/// A mesh seen more often than this is a crowd, which instancing draws in one call already.
constexpr int kMostCopies = 12;

}  // namespace

// The vertex array remembers the index buffer and where each attribute comes from, so `Load` only
// refills the buffers and `Draw` only binds the array.
LooseBatch::LooseBatch() {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    SetAttribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
}

bool LooseBatch::IsWorthJoining(int triangles, int count) {
    return triangles <= kLargestMesh && count <= kMostCopies;
}

void LooseBatch::Load(std::vector<const MeshInstance*>& instances, bool casters) {
    vertices_.clear();
    indices_.clear();
    // Cleared before anything can return early, so that `Draw` does nothing after a `Load` that
    // joined nothing.
    layers_ = {};

    // A translucent tint makes all of a mesh translucent, which only instancing does.
    const auto isJoinable = [](const MeshInstance* instance) { return instance->tint.a >= 1; };
    // Counted in full before any choice, since the choice depends on the total. Translucent
    // instances are left out: with 12 opaque and 3 translucent copies of a small mesh, the 12 are
    // joined and the 3 stay.
    std::unordered_map<std::uint64_t, int> copies;
    for (const MeshInstance* instance : instances) {
        if (isJoinable(instance)) ++copies[instance->mesh->Id()];
    }
    for (auto& layer : byLayer_) layer.clear();
    // The test also does the adding. It runs once for each instance, so none is added twice.
    std::erase_if(instances, [&](const MeshInstance* instance) {
        if (!isJoinable(instance) || !IsWorthJoining(instance->mesh->TriangleCount(), copies[instance->mesh->Id()])) {
            return false;
        }
        Add(*instance, casters);
        return true;
    });
    if (vertices_.empty()) return;

    for (int layer = 0; layer < kMeshLayerCount; ++layer) {
        // Layers that hold 6, 0 and 9 indices get the ranges from 0, 6 and 6 on.
        layers_[layer] = {static_cast<int>(indices_.size()), static_cast<int>(byLayer_[layer].size())};
        indices_.insert(indices_.end(), byLayer_[layer].begin(), byLayer_[layer].end());
    }
    // The binding of the index buffer belongs to the bound vertex array, so without this line the
    // upload could change another array's.
    glBindVertexArray(array_);
    Stream(GL_ARRAY_BUFFER, vertexBuffer_, vertices_);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
}

void LooseBatch::Add(const MeshInstance& instance, bool casters) {
    const Mesh& mesh = *instance.mesh;
    // Taken before the corners are added: after 100 earlier corners, the mesh's corner 5 becomes
    // 105.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    if (casters) {
        // The shadow map reads only where the corners are.
        const GpuVertex placed(Vec3(0), kUp, 0, Surface::Lit);
        for (const MeshVertex& vertex : mesh.Vertices()) {
            vertices_.push_back(placed);
            vertices_.back().position = TransformPoint(instance.matrix, vertex.position);
        }
    } else {
        const glm::mat3 forNormals = NormalMatrixOf(instance.matrix);
        // Alpha is 1 so that each corner keeps its own. A channel of 200 under a tint of 0.5
        // becomes 100.
        const Vec4 tint(instance.tint.r, instance.tint.g, instance.tint.b, 1);
        for (const MeshVertex& vertex : mesh.Vertices()) {
            vertices_.emplace_back(TransformPoint(instance.matrix, vertex.position),
                                   glm::normalize(forNormals * vertex.Normal()),
                                   glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * tint), vertex.surface);
        }
    }
    // A mirror turns the faces inside out, so their corners go the other way round.
    const bool mirrored = IsMirrored(instance.matrix);
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // `i` is the triangle's first index. The corners of a triangle skipped here stay in the
        // buffer, unused unless another triangle shares them.
        if (casters && !CastsShadow(mesh, i)) continue;
        auto& layer = byLayer_[static_cast<int>(casters ? MeshLayer::Casters : LayerOf(mesh, i))];
        layer.push_back(base + indices[i]);
        layer.push_back(base + indices[i + (mirrored ? 2 : 1)]);
        layer.push_back(base + indices[i + (mirrored ? 1 : 2)]);
    }
}

void LooseBatch::Draw(Gpu& gpu, MeshLayer layer) const {
    const IndexRange range = layers_[static_cast<int>(layer)];
    if (range.count == 0) return;
    glBindVertexArray(array_);
    gpu.DrawIndexed(range);
}

}  // namespace fm
