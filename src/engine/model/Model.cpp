/*
 * Wraps shared, constant `ModelData`, so copies of a model are cheap and refer to the same data. A
 * model without data counts as empty for bounds and meshes, but `Data` faults on it.
 */
#include "engine/model/Model.h"

#include "engine/assets/AssetCache.h"
#include "engine/model/ModelData.h"

namespace fm {

Model Model::Find(std::string_view path) {
    return AssetCache<Model>::Find(path);
}

Model Model::Read(const Element& element) {
    Model model;
    model.data_ = std::make_shared<const ModelData>(element);
    return model;
}

Model Model::ReadShapes(const std::vector<Element>& shapes) {
    Model model;
    model.data_ = std::make_shared<const ModelData>(shapes);
    return model;
}

Bounds Model::GetBounds() const {
    return data_ ? data_->RestBounds() : Bounds();
}

std::vector<PlacedMesh> Model::RestMeshes() const {
    if (!data_) return {};
    std::vector<PlacedMesh> meshes;
    const auto matrices = data_->RestMatrices();
    for (std::size_t part = 0; part < matrices.size(); ++part) {
        // Matrices and meshes go by the same part number. A part without a rest matrix is left
        // out, and the pieces of one part share its matrix.
        if (!matrices[part]) continue;
        for (const PartMesh& piece : data_->Meshes(false)[part]) meshes.push_back({piece.mesh, *matrices[part]});
    }
    return meshes;
}

const ModelData& Model::Data() const {
    // Callers get a reference, which cannot stand for "none", so a model without data ends here.
    if (!data_) ThrowNullFault();
    return *data_;
}

void ReadValue(const Attribute& from, Model& value) {
    value = AssetCache<Model>::Require(from);
}

}  // namespace fm
