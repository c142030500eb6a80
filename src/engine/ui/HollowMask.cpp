#include "engine/ui/HollowMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void HollowMask::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.OptionalField("target", &HollowMask::target);
}

HollowMask::HollowMask() {
    constexpr float kDimming = 0.6f;
    color = kBlack.WithAlpha(kDimming);
    takesTouches = true;
}

Rect HollowMask::Hole() const {
    return target ? target->RectIn(*node).Intersect(GetRect().LocalRect()) : Rect{};
}

void HollowMask::Draw(DrawList& list) {
    const Paint paint = MakePaint();
    const Rect& all = GetRect().LocalRect();
    const Rect hole = Hole();
    if (hole.IsEmpty()) return list.AddSprite(paint, all);

    const Rect below{all.min, {all.max.x, hole.min.y}};
    const Rect above{{all.min.x, hole.max.y}, all.max};
    const Rect left{{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}};
    const Rect right{{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}};
    for (const Rect& side : {below, above, left, right}) {
        if (!side.IsEmpty()) list.AddSprite(paint, side);
    }
}

}  // namespace fm
