/*
 * Takes a world point onto the canvas and from there into the space of the view's parent, or
 * leaves it in UI space when there is no parent.
 */
#include "farm/bubbles/BubblePlace.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace fm {

std::optional<Vec3> BubblePlace(const Node& view, Vec3 worldPoint) {
    if (!Camera::Main()) return std::nullopt;
    const Vec3 onUi = Canvas::WorldToUi(worldPoint);
    const auto parent = view.Parent();
    Vec3 local = parent ? parent->ToLocal(onUi) : onUi;
    local.z = 0;
    return local;
}

}  // namespace fm
