/*
 * Sizes a scroll view's content to fit its grid and moves that content to show a cell or an end.
 * `Init` caches the view, the grid, the cells and the view's size, and the moves work from these,
 * so it must run first and again when cells are added or removed.
 */
#include "foundation/ui/behaviours/EasyAutoGridNormal.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"

namespace fm {

void EasyAutoGridNormal::Describe(Schema& schema) {
    schema.Field("dir", &EasyAutoGridNormal::dir);
    schema.Field("fixedCount", &EasyAutoGridNormal::fixedCount);
}

namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

void EasyAutoGridNormal::Init() {
    // `fixedCount` divides the number of cells below, so zero must not get through.
    if (fixedCount < 1) {
        Log::Error("{}: a grid needs at least one cell across, not {}", node->Path(), fixedCount);
        fixedCount = 1;
    }
    rect = node->Get<ScrollView>();
    rect->elastic = true;
    rect->vertical = IsVertical();
    rect->horizontal = !IsVertical();
    sizeDelta = node->Get<RectTransform>()->Size();

    const Ref<Node> content = rect->content->node;
    grid = content->Get<GridLayout>();
    grid->align = IsVertical() ? Anchors::At({0.5f, 1}) : Anchors::At({0, 0.5f});
    grid->columns = IsVertical() ? fixedCount : 0;
    grid->rows = IsVertical() ? 0 : fixedCount;

    // Emptied so that a repeated `Init` lists the present children just once.
    trans.clear();
    for (const Ref<Node>& cell : content->Children()) trans.push_back(cell->Get<RectTransform>());
    // The division is not in integers, which would lose a part-filled last line: 7 cells, 3
    // across, make 3 lines.
    const int lines = CeilToInt(static_cast<double>(trans.Count()) / fixedCount);
    const int along = IsVertical() ? 1 : 0;
    Vec2 size = sizeDelta;
    // Three lines of 100 with a spacing of 10 need 330. In a view of 500 the content stays at 500,
    // so it is never smaller than the view.
    size[along] = std::max(size[along], (grid->cellSize + grid->spacing)[along] * static_cast<float>(lines));
    rect->content->SetSize(size);
}

void EasyAutoGridNormal::MoveToIndex(int index) {
    curIndex = index;
    // `index` is not checked and must be that of a listed cell. In a view 600 high, a cell at y
    // -450 sends the content to 300 + 450 = 750.
    const Vec2 place = sizeDelta / 2.0f - trans[index]->AnchoredPosition();
    if (IsVertical()) {
        Tween::LocalMoveY(rect->content->node, place.y, kScrollSeconds);
    } else {
        Tween::LocalMoveX(rect->content->node, place.x, kScrollSeconds);
    }
}

void EasyAutoGridNormal::MoveToTop() {
    const Vec2 spare = (rect->content->Size() - sizeDelta) / 2.0f;
    rect->content->node->SetLocalPosition(IsVertical() ? kUp * -spare.y : kRight * spare.x);
}

void EasyAutoGridNormal::MoveToDown() {
    const float length = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(trans.Count());
    const float half = sizeDelta.y / 2;
    Tween::LocalMoveY(rect->content->node, half > length ? half : length - half, kScrollSeconds);
}

}  // namespace fm
