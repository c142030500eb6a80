#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

/// Scales a node that was made for a 9:16 screen so that it covers the height of a taller one.
class FullUIHeight : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 ownScale_{1};
    Vec2 fittedTo_;
};

}  // namespace fm
