#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Component.h"

namespace fm {

/// The light of its scene. The first that runs counts; a scene without one has the default `Light`.
class Lighting : public Component {
public:
    static void Describe(Schema& schema);

    Vec3 sunDirection = Light().sunDirection;
    Color sunColor = Light().sunColor;
    float sunStrength = Light().sunStrength;
    Color skyColor = Light().skyColor;
    float skyStrength = Light().skyStrength;
    float shadowStrength = Light().shadowStrength;
    Color background = Light().background;

    /// The light of the running scene.
    static Light Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fm
