#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

class Image;

/// Closes the round hole of the `Image` beside it in on its centre, each time the node is shown.
class CircleMatTween : public Component {
public:
    static void Describe(Schema& schema);

    // Kept for templates that set them; the animation reads none of them.
    float startNum = 50;
    float endNum = 60;
    int speed = 20;
    bool fade = false;
    float count = 0;

    /// The hole's radius at the start and at the end.
    float enableStart = 100;
    float enableEnd = 40;
    float scaleTime = 1.5f;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Image> mat;
    Tween shrinking_;
};

}  // namespace fm
