#include "host/render/world/MergedMesh.h"

#include <algorithm>
#include <map>

#include <glm/gtc/packing.hpp>

namespace fm {
namespace {

constexpr float kTileSize = 0.25f;
/// What lies no higher than this is the ground, whose shadow nobody would see.
constexpr float kGroundHeight = 0.004f;
/// Drawing this many unseen indices costs less than another draw call.
constexpr int kCheapGap = 3 * 150;

/// Gathers triangles by layer and tile.
class TileSorter {
public:
    struct Bin {
        Rect rect = kNoRect;
        std::vector<std::uint32_t> indices;
    };
    /// Column by column, because a tall screen cuts off more at its sides.
    using Key = std::pair<int, int>;

    explicit TileSorter(const ViewAxes& axes) : axes_(axes) {}

    void Add(const MeshInstance& instance) {
        const Mesh& mesh = *instance.mesh;
        const auto base = static_cast<std::uint32_t>(vertices.size());
        AddVertices(instance);
        const bool mirrored = IsMirrored(instance.matrix);
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Triangle triangle{base + indices[i], base + indices[i + 1], base + indices[i + 2]};
            if (mirrored) std::swap(triangle[1], triangle[2]);
            const Vec3 a = vertices[triangle[0]].position;
            const Vec3 b = vertices[triangle[1]].position;
            const Vec3 c = vertices[triangle[2]].position;
            const Vec3 outwards = glm::cross(b - a, c - a);
            if (glm::dot(outwards, axes_.forward) < 0) File(triangle, LayerOf(mesh, i), axes_.toView);
            if (instance.castsShadow && glm::dot(outwards, axes_.sun) < 0 &&
                std::max({a.y, b.y, c.y}) > kGroundHeight && CastsShadow(mesh, i)) {
                File(triangle, MeshLayer::Casters, axes_.toShadow);
            }
        }
    }

    std::vector<GpuVertex> vertices;
    std::array<std::map<Key, Bin>, kMeshLayerCount> bins;

private:
    using Triangle = std::array<std::uint32_t, 3>;

    void AddVertices(const MeshInstance& instance) {
        const glm::mat3 forNormals = NormalMatrixOf(instance.matrix);
        const Vec4 tint(instance.tint.r, instance.tint.g, instance.tint.b, 1);
        for (const MeshVertex& vertex : instance.mesh->Vertices()) {
            vertices.emplace_back(TransformPoint(instance.matrix, vertex.position),
                                  glm::normalize(forNormals * vertex.Normal()),
                                  glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * tint), vertex.surface);
        }
    }

    void File(const Triangle& triangle, MeshLayer layer, const Mat4& toFlat) {
        Rect rect = kNoRect;
        for (const std::uint32_t index : triangle) {
            const Vec2 point(TransformPoint(toFlat, vertices[index].position));
            rect = Join(rect, {point, point});
        }
        // Large triangles would stretch a tile, so they share the last one. Being mostly ground, they are then drawn
        // after what hides them.
        const bool large = std::max(rect.Size().x, rect.Size().y) > 2 * kTileSize;
        const Vec2 tile = rect.Center() / kTileSize;
        const Key key = large ? Key(std::numeric_limits<int>::max(), 0) : Key(FloorToInt(tile.x), FloorToInt(tile.y));
        Bin& bin = bins[static_cast<int>(layer)][key];
        bin.rect = Join(bin.rect, rect);
        bin.indices.insert(bin.indices.end(), triangle.begin(), triangle.end());
    }

    const ViewAxes& axes_;
};

}  // namespace

MergedMesh::MergedMesh(std::span<const MeshInstance* const> instances, const ViewAxes& axes) {
    // A large cell holds hundreds of thousands of corners, so what is made on the way is made to its size and let go
    // before GL takes its own copy.
    std::vector<GpuVertex> vertices;
    std::vector<std::uint32_t> indices;
    {
        TileSorter sorter(axes);
        std::size_t corners = 0;
        for (const MeshInstance* instance : instances) corners += instance->mesh->Vertices().size();
        sorter.vertices.reserve(corners);
        for (const MeshInstance* instance : instances) sorter.Add(*instance);

        std::size_t filed = 0;
        for (const auto& layer : sorter.bins) {
            for (const auto& [key, bin] : layer) filed += bin.indices.size();
        }
        indices.reserve(filed);
        // The corners that the kept faces use, in the order in which they are first drawn.
        constexpr std::uint32_t kUnused = ~0u;
        std::vector<std::uint32_t> newIndexOf(sorter.vertices.size(), kUnused);
        std::vector<std::uint32_t> used;
        for (int layer = kMeshLayerCount - 1; layer >= 0; --layer) {
            for (const auto& [key, bin] : sorter.bins[layer]) {
                tiles_[layer].push_back(
                    {bin.rect, {static_cast<int>(indices.size()), static_cast<int>(bin.indices.size())}});
                for (const std::uint32_t index : bin.indices) {
                    if (newIndexOf[index] == kUnused) {
                        newIndexOf[index] = static_cast<std::uint32_t>(used.size());
                        used.push_back(index);
                    }
                    indices.push_back(newIndexOf[index]);
                }
            }
        }
        vertices.reserve(used.size());
        for (const std::uint32_t index : used) vertices.push_back(sorter.vertices[index]);
    }
    mesh_.emplace(vertices, indices);
}

void MergedMesh::Draw(Gpu& gpu, MeshLayer layer, std::span<const Rect> areas) const {
    mesh_->Bind();
    IndexRange run;
    for (const Tile& tile : tiles_[static_cast<int>(layer)]) {
        if (std::ranges::none_of(areas, [&](const Rect& area) { return Overlap(tile.rect, area); })) continue;
        if (run.count == 0 || tile.range.first - (run.first + run.count) > kCheapGap) {
            gpu.DrawIndexed(run);
            run.first = tile.range.first;
        }
        run.count = tile.range.first + tile.range.count - run.first;
    }
    gpu.DrawIndexed(run);
}

}  // namespace fm
