#pragma once

#include <vector>

#include "engine/model/ModelPart.h"
#include "engine/model/Shape.h"

namespace fm {

struct Element;

/// A model as it is read: its parts, each after its parent, and the shapes of each part.
struct ReadModel {
    std::vector<ModelPart> parts;
    std::vector<std::vector<Shape>> shapes;
};

/// The parts of a `<model>`.
ReadModel ReadParts(const Element& model);
/// The same for the shapes of a model that has no attributes, such as those written inside a view.
ReadModel ReadParts(const std::vector<Element>& shapes);

}  // namespace fm
