#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Component.h"

namespace fm {

/// The light of its scene. The first that runs counts; a scene without one has the default `Light`.
class Lighting : public Component {
public:
    static void Describe(Schema& schema);

    /// As the main camera sees the ground: x runs to the right of the screen and z up it.
    Vec3 sunDirection = Light().sunDirection;
    Color sunColor = Light().sunColor;
    float sunStrength = Light().sunStrength;
    Color skyColor = Light().skyColor;
    float skyStrength = Light().skyStrength;
    float shadowStrength = Light().shadowStrength;
    Color background = Light().background;

    /// The light of the running scene, in world space.
    static Light Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fm
