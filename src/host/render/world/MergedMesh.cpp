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
/// GL is given the merged mesh in pieces of this many vertices or indices.
constexpr std::size_t kPiece = 1 << 14;

/// Gathers triangles by layer and tile. The corners of all instances are numbered in turn, but made only for those
/// that the kept faces use, once it is known which they are.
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
        const auto base = corners_;
        sources_.push_back({&instance, base, NormalMatrixOf(instance.matrix),
                            Vec4(instance.tint.r, instance.tint.g, instance.tint.b, 1)});
        corners_ += static_cast<std::uint32_t>(mesh.Vertices().size());
        const auto place = [&](std::uint32_t corner) {
            return TransformPoint(instance.matrix, mesh.Vertices()[corner].position);
        };
        const bool mirrored = IsMirrored(instance.matrix);
        const std::vector<std::uint32_t>& indices = mesh.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
            if (mirrored) std::swap(triangle[1], triangle[2]);
            const Corners corners{place(triangle[0]), place(triangle[1]), place(triangle[2])};
            for (std::uint32_t& corner : triangle) corner += base;
            const auto& [a, b, c] = corners;
            const Vec3 outwards = glm::cross(b - a, c - a);
            if (glm::dot(outwards, axes_.forward) < 0) File(triangle, corners, LayerOf(mesh, i), axes_.toView);
            if (instance.castsShadow && glm::dot(outwards, axes_.sun) < 0 &&
                std::max({a.y, b.y, c.y}) > kGroundHeight && CastsShadow(mesh, i)) {
                File(triangle, corners, MeshLayer::Casters, axes_.toShadow);
            }
        }
    }

    std::uint32_t CornerCount() const { return corners_; }

    /// The corner of that number, placed in the world.
    GpuVertex Vertex(std::uint32_t corner) const {
        const auto after = std::ranges::upper_bound(sources_, corner, {}, &Source::first);
        const Source& source = *(after - 1);
        const MeshInstance& instance = *source.instance;
        const MeshVertex& vertex = instance.mesh->Vertices()[corner - source.first];
        return {TransformPoint(instance.matrix, vertex.position), glm::normalize(source.forNormals * vertex.Normal()),
                glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * source.tint), vertex.surface};
    }

    std::array<std::map<Key, Bin>, kMeshLayerCount> bins;

private:
    using Triangle = std::array<std::uint32_t, 3>;
    using Corners = std::array<Vec3, 3>;
    /// An instance whose corners are numbered from `first` on.
    struct Source {
        const MeshInstance* instance;
        std::uint32_t first;
        glm::mat3 forNormals;
        Vec4 tint;
    };

    void File(const Triangle& triangle, const Corners& corners, MeshLayer layer, const Mat4& toFlat) {
        Rect rect = kNoRect;
        for (const Vec3& corner : corners) {
            const Vec2 point(TransformPoint(toFlat, corner));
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
    std::vector<Source> sources_;
    std::uint32_t corners_ = 0;
};

}  // namespace

MergedMesh::MergedMesh(std::span<const MeshInstance* const> instances, const ViewAxes& axes) {
    // A large cell holds hundreds of thousands of corners. So the merged mesh goes to GL in pieces, and what it is
    // made from is let go on the way, rather than lying whole in memory beside GL's copy.
    TileSorter sorter(axes);
    for (const MeshInstance* instance : instances) sorter.Add(*instance);

    // The corners that the kept faces use, in the order in which they are first drawn.
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> newIndexOf(sorter.CornerCount(), kUnused);
    std::vector<std::uint32_t> used;
    std::size_t filed = 0;
    for (int layer = kMeshLayerCount - 1; layer >= 0; --layer) {
        for (const auto& [key, bin] : sorter.bins[layer]) {
            tiles_[layer].push_back({bin.rect, {static_cast<int>(filed), static_cast<int>(bin.indices.size())}});
            filed += bin.indices.size();
            for (const std::uint32_t index : bin.indices) {
                if (newIndexOf[index] == kUnused) {
                    newIndexOf[index] = static_cast<std::uint32_t>(used.size());
                    used.push_back(index);
                }
            }
        }
    }

    const GpuMesh& mesh = mesh_.emplace(used.size(), filed);
    std::vector<std::uint32_t> indices;
    std::size_t first = 0;
    const auto fillIndices = [&] {
        mesh.FillIndices(first, indices);
        first += indices.size();
        indices.clear();
    };
    for (int layer = kMeshLayerCount - 1; layer >= 0; --layer) {
        for (auto& [key, bin] : sorter.bins[layer]) {
            for (const std::uint32_t index : bin.indices) {
                indices.push_back(newIndexOf[index]);
                if (indices.size() == kPiece) fillIndices();
            }
            bin.indices = {};
        }
    }
    fillIndices();
    newIndexOf = {};

    std::vector<GpuVertex> vertices;
    vertices.reserve(std::min(kPiece, used.size()));
    for (std::size_t start = 0; start < used.size(); start += kPiece) {
        vertices.clear();
        for (std::size_t i = start; i < std::min(start + kPiece, used.size()); ++i) {
            vertices.push_back(sorter.Vertex(used[i]));
        }
        mesh.FillVertices(start, vertices);
    }
    mesh.Bind();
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
