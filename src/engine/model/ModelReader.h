#pragma once

#include <vector>

#include "engine/model/ModelPart.h"

namespace fm {

struct Element;

/// The parts of a `<model>`, each after its parent.
std::vector<ModelPart> ReadParts(const Element& model);

}  // namespace fm
