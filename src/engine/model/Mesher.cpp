/*
 * Turns shapes into as few meshes as it can. `MergeShapes` picks the shapes for the wanted
 * distance and gathers their faces in a `Draft`, one for those that cast shadows and one for the
 * rest. `SharedMeshes` then swaps each draft for a living mesh with the same content, or makes a
 * new one. Meshes belong to whoever holds them, and the table only watches.
 */
#include "engine/model/Mesher.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/System.h"
#include "engine/model/Tessellate.h"

namespace fm {
namespace {

// Orders vertices by everything that must agree before two corners may share one. `Matches`
// compares by the same key, so "alike" means the same in both places.
struct VertexOrder {
    static auto Key(const MeshVertex& v) {
        return std::tuple(v.position.x, v.position.y, v.position.z, v.normalSteps, v.color, v.surface);
    }
    bool operator()(const MeshVertex& a, const MeshVertex& b) const { return Key(a) < Key(b); }
};

/// A mesh in the making.
struct Draft {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const std::vector<Face>& faces, Surface surface) {
        // Starts empty for each call, so corners are shared within one shape and not between two.
        // The indices still run on, since they count from all the draft's vertices.
        std::map<MeshVertex, std::uint32_t, VertexOrder> known;
        for (const Face& face : faces) {
            for (const FaceCorner& corner : face) {
                // The normal's steps round away the noise that would keep two corners of one flat face apart.
                const MeshVertex vertex(corner.position, corner.normal, corner.color.Pack(), surface);
                // A corner seen before yields its old index. With 4 vertices stored, a new corner
                // gets index 4 and is stored there.
                const auto [entry, isNew] = known.try_emplace(vertex, static_cast<std::uint32_t>(vertices.size()));
                if (isNew) vertices.push_back(vertex);
                indices.push_back(entry->second);
            }
        }
    }

    // A quick filter that leaves out some fields, such as z and the normal. Different drafts may
    // get the same hash, so a hit still has to pass `Matches`.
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
    std::shared_ptr<const Mesh> Share(Draft draft) {
        std::weak_ptr<const Mesh>& slot = byHash_[draft.Hash()];
        // `lock` gives null once the last holder is gone, and otherwise keeps the mesh alive
        // during the comparison.
        if (auto mesh = slot.lock(); mesh && draft.Matches(*mesh)) return mesh;
        // Kept for as long as the model: the room that the draft grew into would be a third of a world's meshes.
        draft.vertices.shrink_to_fit();
        draft.indices.shrink_to_fit();
        auto mesh = std::make_shared<const Mesh>(std::move(draft.vertices), std::move(draft.indices));
        // Each hash has one slot. A different mesh with the same hash takes it over; the former
        // one lives on with its holders but is no longer found.
        slot = mesh;
        return mesh;
    }

private:
    std::unordered_map<std::size_t, std::weak_ptr<const Mesh>> byHash_;
};

}  // namespace

std::vector<PartMesh> MergeShapes(const std::vector<Shape>& shapes, bool far) {
    // Names the detail to skip, so a shape marked with neither of these two goes into both
    // versions.
    const Detail leftOut = far ? Detail::Near : Detail::Far;
    std::vector<PartMesh> meshes;
    for (const bool castsShadow : {true, false}) {
        Draft draft;
        for (const Shape& shape : shapes) {
            const ShapeStyle& style = shape.style;
            if (style.shadow == castsShadow && style.detail != leftOut)
                draft.Add(Tessellate(shape, far), style.surface);
        }
        // A group without faces gives no mesh, so the result holds at most two, with the shadow
        // caster first.
        if (!draft.indices.empty()) meshes.push_back({SystemOf<SharedMeshes>().Share(std::move(draft)), castsShadow});
    }
    return meshes;
}

}  // namespace fm
