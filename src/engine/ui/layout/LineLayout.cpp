/*
 * Places children along one axis in two passes. The first sums their lengths and gaps into a
 * block, and `MakeRoom` then fits the rectangle to it. The second shares out the length left over
 * and sets each child down.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

float FlexOf(const RectTransform& rect) {
    const Ref<LayoutItem> item = rect.node->Get<LayoutItem>();
    return item ? item->flex : 0;
}

}  // namespace

void LineLayout::Describe(Schema& schema) {
    LayoutGroup::Describe(schema);
    schema.Field("spacing", &LineLayout::spacing);
    schema.Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange(RectTransform& rect) {
    const std::vector<RectTransform*> items = Items();
    Vec2 block;
    float totalFlex = 0;
    for (const RectTransform* item : items) {
        const float flex = FlexOf(*item);
        totalFlex += flex;
        block[along_] += (flex > 0 ? 0 : item->Size()[along_]) + (item == items.front() ? 0 : spacing);
        // Children that stretch across take their breadth from the room, so they must not help to
        // decide it.
        if (!item->GetAnchors().Stretches(across_)) block[across_] = std::max(block[across_], item->Size()[across_]);
    }

    const Rect room = MakeRoom(rect, block);
    const float spare = room.Size()[along_] - block[along_];
    // Without flexible children, or when the line is too long, this is 0 and `align` divides the
    // spare length, even a negative one.
    const float flexible = totalFlex > 0 ? std::max(spare, 0.0f) : 0;
    const float low = room.min[along_] + (spare - flexible) * align.min[along_];
    const bool runsDown = along_ == 1;
    float used = 0;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        // With 200 to spare and flexes of 1 and 3, the children get 50 and 150.
        if (const float flex = FlexOf(*item); flex > 0) size[along_] = flexible * flex / totalFlex;
        if (IsStretched(*item)) size[across_] = room.Size()[across_];

        Vec2 corner;
        // Downwards, the first child gets the highest corner: lengths 30 and 20 with a gap of 10
        // make a block of 60, with corners at 30 and 0.
        corner[along_] = low + (runsDown ? block[along_] + flexible - used - size[along_] : used);
        corner[across_] = room.min[across_] + (room.Size()[across_] - size[across_]) * align.min[across_];
        item->Place({corner, corner + size});
        used += size[along_] + spacing;
    }
}

bool LineLayout::IsStretched(const RectTransform& item) const {
    return stretch || item.GetAnchors().Stretches(across_);
}

}  // namespace fm
