#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

/// Pulses the colour of the `Image` beside it.
class Animation_Tween_Color : public Component {
public:
    static void Describe(Schema& schema);

    /// For each way.
    float time = 0.5f;
    Color onColor = kWhite;
    Color toColor{0.5f, 0.5f, 0.5f};
    /// Whether it begins by itself.
    bool start = true;

    void Set(bool active);
    void Play();
    /// Leaves the image in `onColor`.
    void Kill();

protected:
    void OnStart() override;

private:
    void Pulse();

    Ref<Image> ima;
    Tween tween;
};

}  // namespace fm
