#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace fm {

/// How a triangle takes the light.
enum class Surface : std::uint8_t {
    Lit,    ///< by the sun and the sky, with shadows
    Unlit,  ///< shows its colour as it is, and casts no shadow
    Water,  ///< lit, with moving ripples; casts no shadow
};

/// A corner of a triangle in a mesh, in 20 bytes: a world's meshes hold hundreds of thousands of them.
struct MeshVertex {
    MeshVertex(Vec3 position, Vec3 normal, std::uint32_t color, Surface surface);

    /// Of length 1, kept to within a degree. A face looks flat when its corners have its own normal.
    Vec3 Normal() const;

    Vec3 position;
    /// From `Color::Pack`. Any alpha below 1 makes the triangle translucent.
    std::uint32_t color;
    /// The normal's x, y and z in steps of 1/127.
    std::array<std::int8_t, 3> normalSteps;
    Surface surface;
};
static_assert(sizeof(MeshVertex) == 20);

/// Coloured triangles that never change. A triangle a, b, c is seen only from the side to which
/// `cross(b - a, c - a)` points. Corners that triangles share are cheaper than repeated ones.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    /// Three for each triangle.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool IsEmpty() const { return indices_.empty(); }
    const Bounds& GetBounds() const { return bounds_; }

    /// Shared only with its copies, so a renderer may keep what it derives from a mesh under this number.
    std::uint64_t Id() const { return id_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t id_ = 0;
};

}  // namespace fm
