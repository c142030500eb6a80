#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace fm {

class Mesh;
class ModelData;
struct Attribute;
struct Element;

/// One mesh of a model, and where it lies in the model's space.
struct PlacedMesh {
    std::shared_ptr<const Mesh> mesh;
    Mat4 matrix;
};

/// A tree of coloured shapes with moving parts; docs/models.md describes how one is written. Cheap to copy. It is
/// turned into triangles only when somebody asks for them.
class Model {
public:
    Model() = default;

    /// A null model if there is no asset of that path; an `AssetError` if it is broken.
    static Model Find(std::string_view path);
    /// From a `<model>` element.
    static Model Read(const Element& element);
    /// From the shapes of a model with no attributes, without copying them into a `<model>`.
    static Model ReadShapes(const std::vector<Element>& shapes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Model&) const = default;

    // All at rest and in the model's own space. A null model has nothing.
    Bounds GetBounds() const;
    std::vector<PlacedMesh> RestMeshes() const;

    /// A null model is a fault.
    const ModelData& Data() const;

private:
    std::shared_ptr<const ModelData> data_;
};

void ReadValue(const Attribute& from, Model& value);

}  // namespace fm
