/*
 * Pins the content to one point of the view, then places it by a distance scrolled from the first
 * row. `MoveToIndex` uses what `Init` has cached, so it must come after it.
 */
#include "foundation/ui/behaviours/IScrollRect.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"

namespace fm {

void IScrollRect::Describe(Schema& schema) {
    schema.Field("alignment", &IScrollRect::alignment);
    schema.Field("pivot", &IScrollRect::pivot);
    schema.Field("top", &IScrollRect::top);
}

void IScrollRect::Init() {
    scrollRect = node->Get<ScrollView>();
    group = scrollRect->content->node->Get<GridLayout>();

    Vec2 point{0.5f, pivot == PivotEnum::Center ? 0.5f : 0};
    if (pivot == PivotEnum::Top) point = alignment == AlignmentEnum::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    scrollRect->content->SetAnchors(Anchors::At(point));
    scrollRect->content->SetPivot(point);
}

void IScrollRect::MoveToIndex(int index) {
    const float pitch = group->cellSize.y + group->spacing.y;
    const float height = node->Get<RectTransform>()->Height();
    // Each child counts as a row, and the last has no spacing after it: 10 rows of 90 with spacing
    // 10 make 990.
    const float length = pitch * static_cast<float>(group->node->ChildCount()) - group->spacing.y;
    const float spare = std::max(length - height, 0.0f);
    // In a view 400 high the spare is 590, so row 5 travels 500 to the edge or 300 to the middle,
    // and row 9 stops at 590. Content shorter than the view does not move.
    const float travel = std::clamp(pitch * static_cast<float>(index) - (top ? 0 : height / 2), 0.0f, spare);

    const float y = pivot == PivotEnum::Top ? travel : pivot == PivotEnum::Center ? travel - spare / 2 : -travel;
    scrollRect->content->SetAnchoredPosition({scrollRect->content->AnchoredPosition().x, y});
}

}  // namespace fm
