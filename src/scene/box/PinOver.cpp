/*
 * Pins a widget over a world point, using the local position that BubblePlace finds for it.
 */
#include "scene/box/PinOver.h"

#include "engine/scene/Node.h"
#include "farm/bubbles/BubblePlace.h"

namespace fm {

void PinOver(const Ref<Node>& widget, Vec3 worldPoint, Vec3 offset) {
    if (!widget) return;
    // Without a position the widget stays where it was.
    if (const std::optional<Vec3> local = BubblePlace(*widget, worldPoint)) widget->SetLocalPosition(*local + offset);
}

}  // namespace fm
