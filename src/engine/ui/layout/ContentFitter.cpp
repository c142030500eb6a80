/*
 * Sizes a rectangle to its node's graphic, axis by axis as `fit` says, with both lengths held
 * between `min` and `max`.
 */
#include "engine/ui/layout/ContentFitter.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void ContentFitter::Describe(Schema& schema) {
    schema.Field("fit", &ContentFitter::fit);
    schema.Field("min", &ContentFitter::min);
    schema.Field("max", &ContentFitter::max);
}

void ContentFitter::Arrange(RectTransform& rect) {
    const Ref<Graphic> graphic = node->Get<Graphic>();
    // Where the two limits contradict each other, `min` wins, as it is applied last.
    const auto limited = [&](float length, int axis) { return std::max(min[axis], std::min(length, max[axis])); };
    const float width = fit == Fit::Height ? rect.Width() : limited(graphic->PreferredWidth(), 0);
    const float height = fit == Fit::Width ? rect.Height() : limited(graphic->PreferredHeight(width), 1);
    FitTo(rect, fit, {width, height});
}

}  // namespace fm
