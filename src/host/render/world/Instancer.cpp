/*
 * Draws many copies of meshes with one call for each group of like instances. Loading sorts the
 * instances, uploads meshes not seen before and fills the groups; drawing then goes through those
 * groups once for each layer asked for. Uploaded meshes are kept by id across frames and dropped
 * when they have long been unused.
 */
#include "host/render/world/Instancer.h"

#include <algorithm>
#include <tuple>

namespace fm {
namespace {

// Both the age limit and the interval between checks, so a mesh goes 601 to 1200 frames after its
// last use.
constexpr int kUnusedFramesKept = 600;
// `GpuMesh` takes attributes 0 to 2.
constexpr GLuint kFirstInstanceAttribute = 3;

}  // namespace

void Instancer::BeginFrame() {
    // Groups point into `meshes_`, so they must be gone before entries are erased.
    groups_.clear();
    if (++frame_ % kUnusedFramesKept != 0) return;
    std::erase_if(meshes_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > kUnusedFramesKept; });
}

void Instancer::Load(std::span<const MeshInstance* const> instances) {
    groups_.clear();
    if (instances.empty()) return;
    std::vector<std::tuple<std::uint64_t, bool, bool, const MeshInstance*>> sorted;
    sorted.reserve(instances.size());
    for (const MeshInstance* instance : instances) {
        sorted.emplace_back(instance->mesh->Id(), IsMirrored(instance->matrix), instance->tint.a < 1, instance);
    }
    // Brings equal mesh, mirroring and fading together, so comparing with the last group is enough
    // below.
    std::ranges::sort(sorted);

    attributes_.clear();
    for (const auto& [id, mirrored, faded, instance] : sorted) {
        const Uploaded* uploaded = &Find(*instance->mesh);
        const Group* last = groups_.empty() ? nullptr : &groups_.back();
        if (!last || last->uploaded != uploaded || last->mirrored != mirrored || last->faded != faded) {
            groups_.push_back({uploaded, mirrored, faded, static_cast<int>(attributes_.size()), 0});
        }
        ++groups_.back().count;
        // An affine matrix's last row is always 0, 0, 0, 1, so three rows suffice and the tint
        // takes the fourth place.
        const Mat4 rows = glm::transpose(instance->matrix);
        const Color& tint = instance->tint;
        attributes_.push_back({rows[0], rows[1], rows[2], Vec4(tint.r, tint.g, tint.b, Clamp01(tint.a))});
    }
}

void Instancer::Draw(MeshLayer layer) {
    for (const Group& group : groups_) {
        IndexRange range = group.uploaded->layers[static_cast<int>(layer)];
        // A faded instance is drawn whole among the translucent triangles and in no other layer,
        // so it casts no shadow.
        if (group.faded) range = layer == MeshLayer::Translucent ? group.uploaded->whole : IndexRange();
        if (range.count == 0) continue;

        // A rasteriser without a GPU lays a mesh's inputs out anew once they have been pointed elsewhere often, and
        // then builds new code for every program that draws it; so the group's attributes move instead.
        group.uploaded->mesh.Bind();
        Stream(GL_ARRAY_BUFFER, buffer_, &attributes_[static_cast<std::size_t>(group.first)],
               static_cast<std::size_t>(group.count) * sizeof(Attributes));
        // Mirroring reverses the winding, so the front face is reversed with it.
        glFrontFace(group.mirrored ? GL_CCW : GL_CW);
        gpu_.DrawIndexed(range, group.count);
    }
    glFrontFace(GL_CW);
}

Instancer::Uploaded Instancer::UploadMesh(const Mesh& mesh) const {
    std::vector<GpuVertex> vertices;
    for (const MeshVertex& v : mesh.Vertices()) vertices.emplace_back(v.position, v.Normal(), v.color, v.surface);

    std::array<std::vector<std::uint32_t>, kMeshLayerCount> byLayer;
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        auto& layer = byLayer[static_cast<int>(CastsShadow(mesh, i) ? MeshLayer::Casters : LayerOf(mesh, i))];
        layer.insert(layer.end(), &mesh.Indices()[i], &mesh.Indices()[i] + 3);
    }
    std::vector<std::uint32_t> indices;
    std::array<IndexRange, kMeshLayerCount> layers;
    for (int layer = 0; layer < kMeshLayerCount; ++layer) {
        layers[layer] = {static_cast<int>(indices.size()), static_cast<int>(byLayer[layer].size())};
        indices.insert(indices.end(), byLayer[layer].begin(), byLayer[layer].end());
    }
    // The casters come first and are opaque too.
    IndexRange& opaque = layers[static_cast<int>(MeshLayer::Opaque)];
    // With 30 caster indices and 12 other opaque ones, the range grows from 12 at 30 to 42 at 0.
    // This needs the two layers to stay neighbours, casters first.
    opaque = {0, opaque.first + opaque.count};
    // The new mesh is left bound, so the instance attributes below are recorded in its vertex
    // array.
    GpuMesh uploaded(vertices, indices);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (GLuint i = 0; i < std::tuple_size_v<Attributes>; ++i) {
        SetAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(Attributes), i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    return {std::move(uploaded), layers, {0, static_cast<int>(indices.size())}};
}

const Instancer::Uploaded& Instancer::Find(const Mesh& mesh) {
    auto known = meshes_.find(mesh.Id());
    // The mesh's content is read just when its id is not known, so changed content needs a new id.
    if (known == meshes_.end()) known = meshes_.emplace(mesh.Id(), UploadMesh(mesh)).first;
    known->second.lastFrame = frame_;
    return known->second;
}

}  // namespace fm
