/*
 * Gives each graphic a rectangle and a paint that blends its own look with that of the button
 * around it.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

namespace fm {

void Graphic::Describe(Schema& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("grey", &Graphic::grey);
    schema.Field("touch", &Graphic::takesTouches);
}

RectTransform& Graphic::GetRect() const {
    // Cached on first use; the field is mutable so that const measuring and drawing code can fill
    // it.
    if (!rect_) rect_ = node->GetOrAdd<RectTransform>();
    return *rect_;
}

Paint Graphic::MakePaint() const {
    Paint paint{.matrix = node->WorldMatrix(), .color = color, .grey = grey};
    if (const Ref<Button> button = node->GetInParents<Button>()) {
        // Colours multiply, so a white tint changes nothing.
        paint.color = color * button->Tint();
        paint.grey |= button->IsGrey();
    }
    return paint;
}

void Graphic::InvalidateLayout() const {
    Layout::NoteResized(*node);
}

}  // namespace fm
