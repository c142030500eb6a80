/*
 * Rebuilds 21 points along the curve on each update by repeated blending between the controls'
 * present positions.
 */
#include "foundation/util/IBezier.h"

#include "engine/scene/Schema.h"

namespace fm {

void IBezier::Describe(Schema& schema) {
    schema.OptionalField("controls", &IBezier::controls);
}

void IBezier::OnUpdate() {
    points_.clear();
    if (controls.empty()) return;
    for (int step = 0; step <= kSteps; ++step) points_.push_back(PointAt(static_cast<float>(step) / kSteps));
}

// Needs at least one control, which `OnUpdate` ensures.
Vec3 IBezier::PointAt(float t) const {
    List<Vec3> points;
    for (const Ref<Node>& control : controls) points.push_back(control->Position());
    // Each pass blends neighbours in place and drops the last: 0, 2, 4 at 0.5 become 1, 3 and then
    // 2.
    for (; points.Count() > 1; points.pop_back()) {
        for (int i = 0; i + 1 < points.Count(); ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points.front();
}

}  // namespace fm
