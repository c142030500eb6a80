#include "engine/render/Light.h"

namespace fm {

Vec3 Light::Sunlight() const {
    return Vec3(sunColor.r, sunColor.g, sunColor.b) * sunStrength;
}

Vec3 Light::Skylight() const {
    return Vec3(skyColor.r, skyColor.g, skyColor.b) * skyStrength;
}

Vec3 Light::WallLight() const {
    return Skylight() * 0.88f + Sunlight() * 0.32f;
}

// The renderer's vertex shader repeats this.
Vec3 Light::Shade(Vec3 paint, Vec3 normal) const {
    const float facing = std::max(-glm::dot(normal, glm::normalize(sunDirection)), 0.0f);
    const Vec3 light = glm::mix(WallLight(), Skylight(), std::abs(normal.y)) + Sunlight() * facing;
    // A colour's strong channels lose less than its weak ones, so that shade is rich rather than grey.
    return glm::clamp(paint * (light - glm::max(1.0f - light, 0.0f) * (0.4f - 0.6f * paint)), 0.0f, 1.0f);
}

Light Light::Studio() {
    Light light;
    light.sunDirection = {0.45f, -0.7f, 0.6f};
    light.skyColor = Color::FromHex(0xEAF0FF);
    return light;
}

}  // namespace fm
