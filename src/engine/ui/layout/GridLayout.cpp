/*
 * Lays the children out in lines of `perLine` cells, sizes the rectangle to the whole block
 * through `MakeRoom`, then places each cell by its index.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void GridLayout::Describe(Schema& schema) {
    LayoutGroup::Describe(schema);
    schema.Field("cell", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
}

void GridLayout::Arrange(RectTransform& rect) {
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;

    constexpr float kRoundingSlack = 0.01f;
    // n cells take n - 1 gaps, so one spacing is added before dividing: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((rect.Width() - padding.Total().x + spacing.x + kRoundingSlack) / pitch.x);
    const bool byColumn = columns <= 0 && rows > 0;
    const int perLine = std::clamp(byColumn ? rows : columns > 0 ? columns : fitting, 1, std::max(count, 1));
    const auto toGrid = [&](int inLine, int line) { return byColumn ? Vec2(line, inLine) : Vec2(inLine, line); };

    // Rounds up, so that a last line that is partly filled counts: 7 items at 3 a line make 3
    // lines.
    const int lines = (count + perLine - 1) / perLine;
    const Vec2 block = count > 0 ? toGrid(perLine, lines) * pitch - spacing : Vec2{};
    const Rect room = MakeRoom(rect, block);
    // The lower left corner of the top left cell. As y grows upwards, later lines are subtracted
    // from it.
    const Vec2 firstCorner = room.min + (room.Size() - block) * align.min + Vec2(0, block.y - cellSize.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = firstCorner + toGrid(i % perLine, i / perLine) * pitch * Vec2(1, -1);
        items[i]->Place({corner, corner + cellSize});
    }
}

}  // namespace fm
