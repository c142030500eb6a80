/*
 * Keeps what one reading of a model gave, and builds its meshes and bounds only when first asked,
 * caching them behind const methods. The parts, the shapes and both mesh lists share one index, so
 * entry i of each belongs to part i. `RestBounds` joins the near meshes from `Meshes` with the
 * matrices from `RestMatrices`.
 */
#include "engine/model/ModelData.h"

#include "engine/assets/Element.h"
#include "engine/model/ModelReader.h"

namespace fm {

ModelData::ModelData(const Element& model) : ModelData(ReadParts(model), model.Get<float>("far", INFINITY)) {}

ModelData::ModelData(const std::vector<Element>& shapes) : ModelData(ReadParts(shapes), INFINITY) {}

ModelData::ModelData(ReadModel model, float farFrom)
    : parts_(std::move(model.parts)), shapes_(std::move(model.shapes)), farFrom_(farFrom) {}

int ModelData::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts_, name, &ModelPart::name);
    return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

const std::vector<std::vector<PartMesh>>& ModelData::Meshes(bool far) const {
    far = far && HasFar();
    auto& meshes = far ? farMeshes_ : nearMeshes_;
    // The reader makes at least one part, so an empty list here means not built yet, never a model
    // without parts.
    if (meshes.empty()) {
        for (const std::vector<Shape>& shapes : shapes_) meshes.push_back(MergeShapes(shapes, far));
        // Nothing else reads the shapes, which take about half as much as the meshes.
        if (!nearMeshes_.empty() && (!HasFar() || !farMeshes_.empty())) shapes_ = {};
    }
    return meshes;
}

std::vector<std::optional<Mat4>> ModelData::RestMatrices() const {
    std::vector<std::optional<Mat4>> matrices;
    for (const ModelPart& part : parts_) {
        // A parent comes before its children in the list, so its entry exists by now. An empty one
        // passes down and hides the whole subtree.
        const std::optional<Mat4> parent = part.parent < 0 ? Mat4() : matrices[part.parent];
        matrices.push_back(parent && part.active ? std::optional(*parent * part.rest) : std::nullopt);
    }
    return matrices;
}

const Bounds& ModelData::RestBounds() const {
    if (bounds_) return *bounds_;
    Bounds& bounds = bounds_.emplace();
    const auto matrices = RestMatrices();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (!matrices[i]) continue;
        // Asking for the bounds meshes the near version as well, if that has not happened yet.
        for (const PartMesh& piece : Meshes(false)[i])
            bounds.Include(piece.mesh->GetBounds().Transformed(*matrices[i]));
    }
    return bounds;
}

}  // namespace fm
