#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Particles;

/// Gives an effect a uniform scale when it starts, and grows its particles by the length of that scale.
class ScaleParticles : public Component {
public:
    static void Describe(Schema& schema);

    float ScaleSize = 1;

private:
    struct InitialSize {
        Ref<Particles> layer;
        float startSize;
        float lengthScale;
        float velocityScale;
    };

    void OnCreate() override;
    void OnStart() override;

    List<InitialSize> initialSizes;
};

}  // namespace fm
