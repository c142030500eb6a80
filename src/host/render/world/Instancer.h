#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawPass.h"
#include "host/render/world/GpuMesh.h"

namespace fm {

/// Draws the meshes that are not scenery, all instances of one mesh in one call.
class Instancer {
public:
    explicit Instancer(Gpu& gpu) : gpu_(gpu) {}

    /// Lets go of the meshes that have not been drawn for a while.
    void BeginFrame();

    /// Chooses what the following calls of `Draw` draw.
    void Load(std::span<const MeshInstance* const> instances);
    /// With a program for instances in use. An instance whose tint is translucent is all in the translucent layer.
    void Draw(MeshLayer layer);

private:
    /// A mesh on the GPU, with the indices of each layer, and the frame that last used it.
    struct Uploaded {
        GpuMesh mesh;
        std::array<IndexRange, kMeshLayerCount> layers;
        IndexRange whole;
        std::int64_t lastFrame = 0;
    };
    /// The rows of the matrix, and the tint.
    using Attributes = std::array<Vec4, 4>;
    /// The instances of one mesh, alike in mirroring and fading, that are drawn in one call.
    struct Group {
        const Uploaded* uploaded;
        bool mirrored;
        bool faded;
        int first;
        int count;
    };

    Uploaded UploadMesh(const Mesh& mesh) const;
    const Uploaded& Find(const Mesh& mesh);

    Gpu& gpu_;
    std::unordered_map<std::uint64_t, Uploaded> meshes_;
    std::vector<Group> groups_;
    std::vector<Attributes> attributes_;
    /// Holds the attributes of the group being drawn. Every mesh reads it from its start, so that no mesh's inputs
    /// change once it is uploaded.
    GlBuffer buffer_;
    std::int64_t frame_ = 0;
};

}  // namespace fm
