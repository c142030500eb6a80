#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/model/Mesher.h"
#include "engine/model/ModelPart.h"
#include "engine/model/ModelReader.h"

namespace fm {

struct Element;

/// What a `Model` stands for: its parts, and their meshes once they have been asked for. The shapes are let go once
/// every version of the model has been meshed.
class ModelData {
public:
    explicit ModelData(const Element& model);
    /// Of a model with no attributes: no far version.
    explicit ModelData(const std::vector<Element>& shapes);

    const std::vector<ModelPart>& Parts() const { return parts_; }
    /// The index of the first part of that name, or -1.
    int FindPart(std::string_view name) const;

    /// The camera size from which the far version is drawn; infinite if it has none.
    float FarFrom() const { return farFrom_; }
    /// The meshes of each part. A model without a far version has the same meshes near and far.
    const std::vector<std::vector<PartMesh>>& Meshes(bool far) const;
    /// For each part at rest, its matrix in the model's space, or nothing if it is hidden.
    std::vector<std::optional<Mat4>> RestMatrices() const;
    const Bounds& RestBounds() const;

private:
    ModelData(ReadModel model, float farFrom);

    bool HasFar() const { return !std::isinf(farFrom_); }

    std::vector<ModelPart> parts_;
    /// Those of each part, until they are all meshed.
    mutable std::vector<std::vector<Shape>> shapes_;
    float farFrom_;
    mutable std::vector<std::vector<PartMesh>> nearMeshes_;
    mutable std::vector<std::vector<PartMesh>> farMeshes_;
    mutable std::optional<Bounds> bounds_;
};

}  // namespace fm
