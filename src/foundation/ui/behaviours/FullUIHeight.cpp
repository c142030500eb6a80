/*
 * Refits the node's scale whenever the screen size changes.
 */
#include "foundation/ui/behaviours/FullUIHeight.h"

#include "engine/core/Screen.h"
#include "engine/scene/Node.h"

namespace fm {

void FullUIHeight::OnStart() {
    ownScale_ = node->LocalScale();
    OnUpdate();
}

void FullUIHeight::OnUpdate() {
    constexpr float kWideFrom = 0.625f;
    constexpr float kDesignedHeight = 16.0f / 9;
    const Vec2 screen = Screen::Size();
    if (screen == fittedTo_) return;
    fittedTo_ = screen;
    // On 1080 by 2400 the ratio is 0.45, so the scale becomes 2400 / 1080 / (16 / 9) = 1.25,
    // replacing the node's own.
    node->SetLocalScale(screen.x / screen.y >= kWideFrom ? ownScale_ : Vec3(screen.y / screen.x / kDesignedHeight));
}

}  // namespace fm
