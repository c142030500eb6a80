#pragma once

#include <vector>

#include "engine/model/ModelPart.h"

namespace fm {

struct Element;

/// The parts of a `<model>`, each after its parent.
std::vector<ModelPart> ReadParts(const Element& model);
/// The same for the shapes of a model that has no attributes, such as those written inside a view.
std::vector<ModelPart> ReadParts(const std::vector<Element>& shapes);

}  // namespace fm
