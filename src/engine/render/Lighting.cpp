/*
 * Lightings that run stand in one shared list in the order they were enabled, and the front one
 * lights the scene. Each call of Current builds the light afresh from the defaults, the front
 * lighting's fields and the main camera's heading. When the front one stops, the next in the list
 * takes over.
 */
#include "engine/render/Lighting.h"

#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

struct RunningLightings : System {
    std::vector<Ref<Lighting>> lightings;
};

/// Keeps the sun above the horizon, where shadows are of a length that can be drawn.
Vec3 Downwards(Vec3 direction) {
    constexpr float kLeastDrop = 0.25f;
    direction = Normalized(direction);
    // This comes after normalising, as the limit is a share of length 1. A level sun (1, 0, 0)
    // becomes (1, -0.25, 0), about 14 degrees high.
    direction.y = std::min(direction.y, -kLeastDrop);
    return direction;
}

}  // namespace

void Lighting::Describe(Schema& schema) {
    schema.Field("sunDirection", &Lighting::sunDirection);
    schema.Field("sunColor", &Lighting::sunColor);
    schema.Field("sunStrength", &Lighting::sunStrength);
    schema.Field("skyColor", &Lighting::skyColor);
    schema.Field("skyStrength", &Lighting::skyStrength);
    schema.Field("shadowStrength", &Lighting::shadowStrength);
    schema.Field("background", &Lighting::background);
}

Light Lighting::Current() {
    Light light;
    if (const auto& running = SystemOf<RunningLightings>().lightings; !running.empty()) {
        const Lighting& first = *running.front();
        light = {.sunDirection = Downwards(first.sunDirection),
                 .sunColor = first.sunColor,
                 .sunStrength = first.sunStrength,
                 .skyColor = first.skyColor,
                 .skyStrength = first.skyStrength,
                 .shadowStrength = first.shadowStrength,
                 .background = first.background};
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        // The cross product is level whatever the camera's pitch, so the sun turns about the
        // vertical and keeps its drop. The default light is turned too.
        light.sunDirection = LookRotation(glm::cross(camera->node->Right(), kUp)) * light.sunDirection;
    }
    return light;
}

void Lighting::OnEnable() {
    SystemOf<RunningLightings>().lightings.push_back(this);
}

void Lighting::OnDisable() {
    std::erase(SystemOf<RunningLightings>().lightings, Ref<Lighting>(this));
}

}  // namespace fm
