#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

/// Times one instance of an effect. When the time is up, a pooled instance hides and any other destroys itself.
class EffectController : public Component {
public:
    static void Describe(Schema& schema);

    /// How many instances the pool makes of this template; 0 if it is not pooled.
    int poolNumber = 0;
    float durationMax = 4;
    /// The seconds left. An instance that is not pooled counts down from its creation, played or not.
    float duration = 4;
    bool isPlaying = false;

    /// Starts over at a world position.
    void Play(Vec3 pos, float scale);
    /// Hides it, which frees it for its pool.
    void Stop();

private:
    void OnUpdate() override;
};

}  // namespace fm
