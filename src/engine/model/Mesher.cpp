#include "engine/model/Mesher.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/System.h"
#include "engine/model/Tessellate.h"

namespace fm {
namespace {

constexpr float kPatchSize = 1.5f;
/// Anything with fewer triangles is not worth cutting into patches.
constexpr std::size_t kFewestTrianglesToCut = 4000;

/// Rounds away the noise that would keep two corners of one flat face apart.
Vec3 Snapped(Vec3 normal) {
    constexpr float kSteps = 1024;
    return glm::round(normal * kSteps) / kSteps;
}

struct VertexOrder {
    static auto Key(const MeshVertex& v) {
        return std::tuple(v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z, v.color,
                          v.surface);
    }
    bool operator()(const MeshVertex& a, const MeshVertex& b) const { return Key(a) < Key(b); }
};

/// A mesh in the making.
struct Patch {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const std::vector<Face>& faces, Surface surface) {
        std::map<MeshVertex, std::uint32_t, VertexOrder> known;
        for (const Face& face : faces) {
            for (const FaceCorner& corner : face) {
                const MeshVertex vertex{corner.position, Snapped(corner.normal), corner.color.Pack(), surface};
                const auto [entry, isNew] = known.try_emplace(vertex, static_cast<std::uint32_t>(vertices.size()));
                if (isNew) vertices.push_back(vertex);
                indices.push_back(entry->second);
            }
        }
    }

    std::size_t Hash() const {
        std::size_t hash = indices.size();
        for (const MeshVertex& v : vertices)
            hash = hash * 31 + v.color + std::hash<float>()(v.position.x + v.position.y);
        return hash;
    }

    bool Matches(const Mesh& mesh) const {
        return indices == mesh.Indices() &&
               std::ranges::equal(vertices, mesh.Vertices(), {}, VertexOrder::Key, VertexOrder::Key);
    }
};

class SharedMeshes : public System {
public:
    std::shared_ptr<const Mesh> Share(Patch patch) {
        std::weak_ptr<const Mesh>& slot = byHash_[patch.Hash()];
        if (auto mesh = slot.lock(); mesh && patch.Matches(*mesh)) return mesh;
        auto mesh = std::make_shared<const Mesh>(std::move(patch.vertices), std::move(patch.indices));
        slot = mesh;
        return mesh;
    }

private:
    std::unordered_map<std::size_t, std::weak_ptr<const Mesh>> byHash_;
};

/// The column, row and shadow of the patch that a shape goes into.
using PatchKey = std::tuple<int, int, bool>;

PatchKey KeyOf(const Shape& shape, const std::vector<Face>& faces, bool cut) {
    if (!cut) return {0, 0, shape.style.shadow};
    Bounds bounds;
    for (const Face& face : faces) {
        for (const FaceCorner& corner : face) bounds.Include(corner.position);
    }
    // A shape that is wider than a patch would keep its whole patch on screen.
    constexpr int kWide = std::numeric_limits<int>::min();
    if (std::max(bounds.Size().x, bounds.Size().z) > 2 * kPatchSize) return {kWide, kWide, shape.style.shadow};
    const Vec3 cell = bounds.Center() / kPatchSize;
    return {RoundToInt(cell.x), RoundToInt(cell.z), shape.style.shadow};
}

}  // namespace

std::vector<PartMesh> MergeShapes(const std::vector<Shape>& shapes, bool far) {
    const Detail leftOut = far ? Detail::Near : Detail::Far;
    std::vector<std::vector<Face>> faces;
    std::size_t total = 0;
    for (const Shape& shape : shapes) {
        faces.push_back(shape.style.detail == leftOut ? std::vector<Face>() : Tessellate(shape, far));
        total += faces.back().size();
    }

    std::map<PatchKey, Patch> patches;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (faces[i].empty()) continue;
        patches[KeyOf(shapes[i], faces[i], total >= kFewestTrianglesToCut)].Add(faces[i], shapes[i].style.surface);
    }

    std::vector<PartMesh> meshes;
    for (auto& [key, patch] : patches)
        meshes.push_back({SystemOf<SharedMeshes>().Share(std::move(patch)), std::get<bool>(key)});
    return meshes;
}

}  // namespace fm
