#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace fm {

/// One warm sun and a cool sky. With the defaults, level ground in the sun shows about its own colour.
struct Light {
    /// The way the sunlight travels; it must point downwards.
    Vec3 sunDirection{0.62f, -1, 0.34f};
    Color sunColor = Color::FromHex(0xFFEBC2);
    float sunStrength = 0.44f;
    Color skyColor = Color::FromHex(0xDCE8FF);
    float skyStrength = 0.76f;
    /// How much of the sun a shadow takes away, from 0 to 1.
    float shadowStrength = 0.85f;
    /// Shows where nothing is drawn.
    Color background = Color::FromHex(0x8FCB5E);

    // What a colour is multiplied by on a surface that faces the sun, on level ground in the shade, and on a wall in
    // the shade, which the sunlit ground warms.
    Vec3 Sunlight() const;
    Vec3 Skylight() const;
    Vec3 WallLight() const;

    /// How a surface of that colour looks when nothing shades it.
    Vec3 Shade(Vec3 paint, Vec3 normal) const;

    /// The light on models in the UI and in icons, for a viewer who looks along z.
    static Light Studio();

    bool operator==(const Light&) const = default;
};

}  // namespace fm
