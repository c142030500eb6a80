/*
 * Exposes the group's settings by name and multiplies its alpha into the draw list, clamped there
 * because an overshooting fade may leave 0..1.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace fm {

void AlphaGroup::Describe(Schema& schema) {
    schema.Field("alpha", &AlphaGroup::alpha);
    schema.Field("touch", &AlphaGroup::takesTouches);
    schema.Field("interactable", &AlphaGroup::interactable);
}

void AlphaGroup::PrepareDraw(DrawList& list) {
    list.MultiplyAlpha(Clamp01(alpha));
}

}  // namespace fm
