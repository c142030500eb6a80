#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "host/render/Gl.h"

namespace fm {

/// The triangles of a view are drawn in this order. Casters are those that go into the shadow map.
enum class MeshLayer { Casters, Opaque, Water, Translucent };
inline constexpr int kMeshLayerCount = 4;

/// The layer in which a mesh's triangle is seen; never that of the casters.
MeshLayer LayerOf(const Mesh& mesh, std::size_t firstIndex);
bool CastsShadow(const Mesh& mesh, std::size_t firstIndex);

/// A mesh's corner as the GPU reads it, packed small.
struct GpuVertex {
    GpuVertex(Vec3 position, Vec3 normal, std::uint32_t color, Surface surface);

    Vec3 position;
    /// Signed bytes: the normal, and 1 if the vertex is lit.
    std::uint32_t normal;
    std::uint32_t color;
};

/// Vertices and indices in GL's memory. It is bound when it has been made.
class GpuMesh {
public:
    GpuMesh(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Room for so many vertices and indices, which are filled in pieces: a mesh that is made from hundreds of
    /// thousands of corners then never lies whole in memory beside GL's copy.
    GpuMesh(std::size_t vertexCount, std::size_t indexCount);

    void Bind() const { glBindVertexArray(array_); }

    // Each leaves the mesh bound.
    void FillVertices(std::size_t first, std::span<const GpuVertex> vertices) const;
    void FillIndices(std::size_t first, std::span<const std::uint32_t> indices) const;

private:
    void SetAttributes() const;

    GlVertexArray array_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

/// Turns normals as `matrix` turns faces, also when it stretches or mirrors. The results need normalising.
glm::mat3 NormalMatrixOf(const Mat4& matrix);

inline bool IsMirrored(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

}  // namespace fm
