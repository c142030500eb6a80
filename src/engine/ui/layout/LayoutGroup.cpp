/*
 * Gives row, column and grid layouts what they share: the list of children to place, a fingerprint
 * that notices changes in that list, and the room inside the padding. A group's `Arrange` takes
 * `Items`, measures them as one block, and passes that to `MakeRoom` before it places anything.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void LayoutGroup::Describe(Schema& schema) {
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
    schema.Field("fit", &LayoutGroup::fit);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : node->ChildList()) {
        if (!child->IsActive()) continue;
        const Ref<RectTransform> rect = child->Get<RectTransform>();
        const Ref<LayoutItem> item = child->Get<LayoutItem>();
        if (rect && !(item && item->ignore)) items.push_back(rect.Get());
    }
    return items;
}

std::uint64_t LayoutGroup::Fingerprint() const {
    constexpr std::uint64_t kMixer = 0x100000001B3;
    std::uint64_t hash = 0;
    for (const auto& child : node->ChildList()) {
        // Multiplying after each addition makes the order count, so swapping two children changes
        // the hash as hiding one does.
        if (child->IsActive()) hash = (hash + child->InstanceId()) * kMixer;
    }
    return hash;
}

Rect LayoutGroup::MakeRoom(RectTransform& rect, Vec2 block) const {
    // The fit comes first, because the room is cut from the rectangle's new size.
    FitTo(rect, fit, block + padding.Total());
    return padding.Shrink(rect.LocalRect());
}

void LayoutItem::Describe(Schema& schema) {
    schema.Field("ignore", &LayoutItem::ignore);
    schema.Field("flex", &LayoutItem::flex);
}

}  // namespace fm
