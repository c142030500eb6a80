/*
 * Runs one tween on the image's hole radius at each enable, replacing the tween of the enable
 * before.
 */
#include "foundation/ui/behaviours/CircleMatTween.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void CircleMatTween::Describe(Schema& schema) {
    schema.Field("startNum", &CircleMatTween::startNum);
    schema.Field("endNum", &CircleMatTween::endNum);
    schema.Field("speed", &CircleMatTween::speed);
    schema.Field("fade", &CircleMatTween::fade);
    schema.Field("enableStart", &CircleMatTween::enableStart);
    schema.Field("enableEnd", &CircleMatTween::enableEnd);
    schema.Field("scaleTime", &CircleMatTween::scaleTime);
}

void CircleMatTween::OnCreate() {
    count = startNum;
    mat = node->Get<Image>();
}

void CircleMatTween::OnEnable() {
    if (!mat) return;
    // Set at once, so that the radius left by the last run does not show before the tween's first
    // step.
    mat->holeRadius = enableStart;
    // Otherwise an unfinished tween from an earlier enable would write the same radius as the new
    // one.
    shrinking_.Kill();
    shrinking_ =
        Tween::Value(mat, enableStart, enableEnd, scaleTime, [mat = mat](float radius) { mat->holeRadius = radius; });
}

}  // namespace fm
