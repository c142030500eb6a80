#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace fm {

constexpr std::string_view NamesOf(Surface) {
    return "lit unlit water";
}

/// Which versions of a model a shape belongs to.
enum class Detail { Both, Near, Far };
constexpr std::string_view NamesOf(Detail) {
    return "both near far";
}

/// What a shape takes over from the groups around it.
struct ShapeStyle {
    Color color;
    /// The colour of the faces that look up.
    std::optional<Color> top;
    /// The colour at the shape's lowest point, which blends into `color` at its highest.
    std::optional<Color> low;
    /// By how much the brightness varies from face to face.
    float mottle = 0;
    /// How far the corners stray, as a share of the shape's size.
    float rough = 0;
    /// Faces that look in one of these directions are left out.
    std::vector<Vec3> hidden;
    Surface surface = Surface::Lit;
    Detail detail = Detail::Both;
    bool smooth = false;
    bool shadow = true;
};

/// One primitive of a model. The many shapes of the markup come down to these four.
struct Shape {
    enum class Kind {
        Box,      ///< `size`, standing on the origin
        Lathe,    ///< `points` (radius, height) turned about y
        Extrude,  ///< the outline `points` (x, z), raised by `size.y`
        Grid,     ///< a flat `size.x` by `size.z` in `cells`
    };

    Kind kind = Kind::Box;
    /// Into the space of its part.
    Mat4 matrix;
    ShapeStyle style;
    Vec3 size;
    std::vector<Vec2> points;
    /// The scale of the top in x and z, and how far the top is shifted.
    Vec2 taper{1};
    Vec2 lean;
    Vec2 cells{1};
    float bevel = 0;
    int sides = 8;
    std::uint32_t seed = 0;
};

}  // namespace fm
