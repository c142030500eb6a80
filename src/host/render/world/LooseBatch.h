#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/DrawPass.h"
#include "host/render/world/GpuMesh.h"

namespace fm {

/// Joins the small moving meshes that are drawn only a few times each, such as the parts of figures that differ in
/// colour, into one buffer a frame, placed in the world on the CPU. A crowd of many kinds of figure then costs a call a
/// layer, where instancing would cost a call for each kind of each part.
class LooseBatch {
public:
    LooseBatch();

    /// Takes those worth joining out of `instances` and fills the buffer with them: with `casters`, only with the
    /// triangles that cast a shadow, in the layer of the casters, and only with where their corners are.
    void Load(std::vector<const MeshInstance*>& instances, bool casters = false);
    /// With the program for merged meshes in use.
    void Draw(Gpu& gpu, MeshLayer layer) const;

    /// Whether `Load` would join the instances of a mesh of `triangles` that is seen `count` times.
    static bool IsWorthJoining(int triangles, int count);

private:
    void Add(const MeshInstance& instance, bool casters);

    GlVertexArray array_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    std::vector<GpuVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    /// Kept from frame to frame, as the others are, for their room.
    std::array<std::vector<std::uint32_t>, kMeshLayerCount> byLayer_;
    std::array<IndexRange, kMeshLayerCount> layers_;
};

}  // namespace fm
