/*
 * Adds an invisible child of the given size that takes touches and passes them to the button's
 * node. The zone is built once, at creation, so later changes to `width` or `height` do not resize
 * it.
 */
#include "foundation/ui/behaviours/ExtendButtonArea.h"

#include "engine/scene/Schema.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/behaviours/EmptyGraphic.h"

namespace fm {

void ExtendButtonArea::Describe(Schema& schema) {
    schema.Field("width", &ExtendButtonArea::width);
    schema.Field("height", &ExtendButtonArea::height);
}

void ExtendButtonArea::OnCreate() {
    constexpr const char* kZoneName = "Button Hit Zone";
    // A clone of a live button comes with a copy of the zone, but not with its listeners.
    if (const Ref<Node> copied = node->Child(kZoneName)) copied->DestroyNow();

    const Ref<RectTransform> zone = RectTransform::Create(kZoneName, node);
    zone->SetSize({width, height});
    zone->node->Add<EmptyGraphic>();
    const Ref<PointerTrigger> trigger = zone->node->Add<PointerTrigger>();
    // The touches land on the zone, not on the button, so each kind the button needs must be sent
    // on, here down, up and click.
    for (const PointerKind kind : {PointerKind::Down, PointerKind::Up, PointerKind::Click}) {
        trigger->On(kind).Add(this, [this, kind](const PointerEvent& event) { Pointers::Send(node, kind, event); });
    }
}

}  // namespace fm
