#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

/// Samples, on every frame, the Bézier curve that its control nodes span.
class IBezier : public Component {
public:
    static constexpr int kSteps = 20;

    static void Describe(Schema& schema);

    List<Ref<Node>> controls;

    /// From the first control to the last; empty without controls.
    const List<Vec3>& Points() const { return points_; }

protected:
    void OnUpdate() override;

private:
    Vec3 PointAt(float t) const;

    List<Vec3> points_;
};

}  // namespace fm
