#include "engine/render/Light.h"

namespace fm {

// The renderer's shaders repeat these two sums for what moves.

Vec3 Light::FromSky(Vec3 normal) const {
    return Vec3(skyColor.r, skyColor.g, skyColor.b) * skyStrength * (0.9f + 0.1f * normal.y);
}

Vec3 Light::FromSun(Vec3 normal) const {
    const float facing = std::max(-glm::dot(normal, glm::normalize(sunDirection)), 0.0f);
    return Vec3(sunColor.r, sunColor.g, sunColor.b) * sunStrength * facing;
}

Light Light::Studio() {
    Light light;
    light.sunDirection = {0.45f, -0.7f, 0.6f};
    light.skyColor = Color::FromHex(0xEAF0FF);
    return light;
}

}  // namespace fm
