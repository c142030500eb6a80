/*
 * Keeps meshes in GL's memory and sorts their triangles into drawing layers. A mesh is either
 * uploaded whole or given empty room that is filled in pieces; both ways record the same vertex
 * layout in its vertex array, so binding that array is enough to draw it.
 */
#include "host/render/world/GpuMesh.h"

#include <cstddef>

#include <glm/gtc/packing.hpp>

namespace fm {

MeshLayer LayerOf(const Mesh& mesh, std::size_t firstIndex) {
    const auto corner = [&](int i) -> const MeshVertex& { return mesh.Vertices()[mesh.Indices()[firstIndex + i]]; };
    if (corner(0).surface == Surface::Water) return MeshLayer::Water;
    // The AND keeps 0xFF in the top byte just when all three alphas are 0xFF; a single 0xFE makes
    // the triangle translucent.
    const bool opaque = (corner(0).color & corner(1).color & corner(2).color) >> 24 == 0xFF;
    return opaque ? MeshLayer::Opaque : MeshLayer::Translucent;
}

bool CastsShadow(const Mesh& mesh, std::size_t firstIndex) {
    return mesh.Vertices()[mesh.Indices()[firstIndex]].surface == Surface::Lit &&
           LayerOf(mesh, firstIndex) == MeshLayer::Opaque;
}

GpuVertex::GpuVertex(Vec3 position, Vec3 normal, std::uint32_t color, Surface surface)
    : position(position), normal(glm::packSnorm4x8(Vec4(normal, surface == Surface::Unlit ? 0 : 1))), color(color) {}

GpuMesh::GpuMesh(const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices) {
    Bind();
    Upload(GL_ARRAY_BUFFER, vertices_, vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    SetAttributes();
}

GpuMesh::GpuMesh(std::size_t vertexCount, std::size_t indexCount) {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Without data this reserves room whose contents are undefined until the fill methods have
    // written them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(GpuVertex)), nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), nullptr,
                 GL_STATIC_DRAW);
    SetAttributes();
}

void GpuMesh::FillVertices(std::size_t first, std::span<const GpuVertex> vertices) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(GpuVertex)),
                    static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

void GpuMesh::FillIndices(std::size_t first, std::span<const std::uint32_t> indices) const {
    // The vertex array remembers its index buffer, so binding it is enough here. It does not
    // remember the array buffer binding, which `FillVertices` must therefore set itself.
    Bind();
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(std::uint32_t)),
                    static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
}

void GpuMesh::SetAttributes() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    SetAttribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
    SetAttribute(1, 4, GL_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
}

glm::mat3 NormalMatrixOf(const Mat4& matrix) {
    // Cofactors are the inverse transpose times the determinant, so nothing is divided, and a
    // negative determinant must be undone by the sign. Stretching x by 2 gives the diagonal 1, 2,
    // 2, which is 0.5, 1, 1 but for length.
    const glm::mat3 axes(matrix);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirrored(matrix) ? -cofactors : cofactors;
}

}  // namespace fm
