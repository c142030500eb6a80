#pragma once

#include <string_view>
#include <vector>

#include "engine/model/Shape.h"

namespace fm {

struct Element;

/// The attributes that place, copy and paint any shape, group or part.
inline constexpr std::string_view kCommonAttributes =
    "name pos rot scale mirror copies step turn color top low mottle rough hide surface detail smooth shadow";

/// `inherited`, with what the element itself says.
ShapeStyle ReadStyle(const Element& element, ShapeStyle inherited);

/// The primitives that a shape's element stands for, before its `pos`, `rot` and `scale`. Fails on any other element.
std::vector<Shape> ReadShapes(const Element& element, const ShapeStyle& style);

}  // namespace fm
