#include "foundation/ui/behaviours/CircleMatTween.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fm {

void CircleMatTween::Describe(Schema& schema) {
    schema.Field("enableStart", &CircleMatTween::enableStart);
    schema.Field("enableEnd", &CircleMatTween::enableEnd);
    schema.Field("scaleTime", &CircleMatTween::scaleTime);
}

void CircleMatTween::OnEnable() {
    const Ref<Image> mat = node->Get<Image>();
    mat->holeRadius = enableStart;
    shrinking_.Kill();
    shrinking_ =
        Tween::Value(mat, enableStart, enableEnd, scaleTime, [mat](float radius) { mat->holeRadius = radius; });
}

}  // namespace fm
