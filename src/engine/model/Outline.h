#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

// Flat polygons and lines, as lists of corners.

namespace fm {

using Outline = std::vector<Vec2>;

/// Positive for a polygon that runs counter-clockwise.
float SignedArea(const Outline& polygon);

/// Cuts every corner off, `passes` times. A line that is not `closed` keeps its ends.
Outline Rounded(Outline outline, int passes, bool closed);

/// Moves the edges of a counter-clockwise polygon outwards.
Outline Grown(const Outline& polygon, float distance);

/// The counter-clockwise polygon that a band of this width along the line covers.
Outline Widened(const Outline& line, float width);

/// Counter-clockwise triangles that fill a counter-clockwise polygon, which need not be convex.
std::vector<std::array<int, 3>> Triangulate(const Outline& polygon);

}  // namespace fm
