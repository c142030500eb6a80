#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace fm {

/// Closes the round hole of the `Image` beside it in on its centre, each time the node is shown.
class CircleMatTween : public Component {
public:
    static void Describe(Schema& schema);

    /// The hole's radius at the start and at the end.
    float enableStart = 100;
    float enableEnd = 40;
    float scaleTime = 1.5f;

protected:
    void OnEnable() override;

private:
    Tween shrinking_;
};

}  // namespace fm
