#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawPass.h"
#include "host/render/world/GpuMesh.h"
#include "host/render/world/WorldView.h"

namespace fm {

/// Still meshes joined into one, without the faces that are turned away. Its triangles are sorted into small tiles, so
/// that only those near the screen are drawn, however large the meshes were.
class MergedMesh {
public:
    MergedMesh(std::span<const MeshInstance* const> instances, const ViewAxes& axes);

    /// Draws the tiles that overlap any of `areas`, which are in shadow space for the casters and in view space for the
    /// other layers.
    void Draw(Gpu& gpu, MeshLayer layer, std::span<const Rect> areas) const;

private:
    /// The indices of the triangles that lie in one rectangle.
    struct Tile {
        Rect rect;
        IndexRange range;
    };

    std::array<std::vector<Tile>, kMeshLayerCount> tiles_;
    std::optional<GpuMesh> mesh_;
};

}  // namespace fm
