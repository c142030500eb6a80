/*
 * Scales a node by comparing its own size with its parent's less the margin. The parent's room
 * doubles as the fingerprint, so a resized parent makes the layout stale.
 */
#include "engine/ui/layout/ScaleFitter.h"

#include <bit>

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void ScaleFitter::Describe(Schema& schema) {
    schema.Field("margin", &ScaleFitter::margin);
    schema.Field("maxScale", &ScaleFitter::maxScale);
    schema.Field("cover", &ScaleFitter::cover);
}

void ScaleFitter::Arrange(RectTransform& rect) {
    const Vec2 room = Room();
    // An empty rectangle would be divided by, and a room of nothing would give a scale of zero or
    // less.
    if (rect.LocalRect().IsEmpty() || room.x <= 0 || room.y <= 0) return;
    const Vec2 ratio = room / rect.Size();
    // A 400 x 400 rectangle in a room of 800 x 600 has ratios 2 and 1.5: covering takes 2, fitting
    // takes 1.5 or `maxScale` if that is less.
    node->SetLocalScale(cover ? std::max(ratio.x, ratio.y) : std::min({ratio.x, ratio.y, maxScale}));
}

std::uint64_t ScaleFitter::Fingerprint() const {
    const Vec2 room = Room();
    return std::uint64_t{std::bit_cast<std::uint32_t>(room.x)} << 32 | std::bit_cast<std::uint32_t>(room.y);
}

Vec2 ScaleFitter::Room() const {
    const Ref<Node> parent = node->Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Size() - margin.Total() : Vec2{};
}

}  // namespace fm
