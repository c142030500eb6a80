#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

/// Makes its node bounce every few seconds. Each bounce ends at scale 1.
class Animation_Tween_Scale : public Component {
public:
    static void Describe(Schema& schema);

    float delayTween = 2.8f;
    float min = 0.8f;
    float max = 1.2f;
    /// For each of a bounce's five moves.
    float time = 0.1f;
    /// Whether it begins by itself.
    bool start = true;

    void Play();
    /// Puts back the scale that the node started with.
    void Kill();

protected:
    void OnStart() override;

private:
    void Bounce();

    Vec3 localScale{1};
    Tween tween;
};

}  // namespace fm
