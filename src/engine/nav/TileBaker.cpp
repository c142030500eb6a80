/*
 * Draws floors and obstacles onto a grid of cells and turns the grid into one tile of Detour data.
 * `BakeTile` has the shapes painted into a plan, writes the plan straight into a Recast compact
 * heightfield, and lets Recast derive regions, outlines and polygons from it, which `Pack` then
 * serialises. Lengths are counted in cells from the plan onwards, and no state outlives a call, so
 * tiles can be baked side by side.
 */
#include "engine/nav/TileBaker.h"

#include <array>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

namespace fm {
namespace {

constexpr int kSide = kTileCells + 2 * kTileBorder;
constexpr int kCellCount = kSide * kSide;
/// In cells: how far an outline may stray from the cells, and how long its edges may be.
constexpr float kOutlineError = 0.9f;
constexpr int kLongestEdge = 48;

/// Tells for each cell, row by row, whether its middle can be walked on.
using Plan = std::array<bool, kCellCount>;

// Later shapes paint over earlier ones, so an obstacle has to follow the floor that it cuts into.
// Cells that no shape covers, or whose middle lies outside `limits`, stay unwalkable.
Plan DrawPlan(Vec2 firstCell, std::span<const NavShape> shapes, const Rect& limits, float cellSize) {
    Plan plan{};
    for (int row = 0; row < kSide; ++row) {
        const float z = (firstCell.y + row + 0.5f) * cellSize;
        if (z < limits.min.y || z > limits.max.y) continue;
        for (const NavShape& shape : shapes) {
            const auto span = shape.SpanAt(z);
            if (!span) continue;
            // Rounded in world cells, so that neighbouring tiles agree on their borders.
            const float first = std::ceil(std::max(span->from, limits.min.x) / cellSize - 0.5f) - firstCell.x;
            // With cells of 0.5 and a first cell of -2, a span from 0.9 to 2.0 gives 4 and 5:
            // world cells 2 and 3, whose middles are at 1.25 and 1.75.
            const float last = std::floor(std::min(span->to, limits.max.x) / cellSize - 0.5f) - firstCell.x;
            const int from = std::max(ToInt(first), 0);
            const int to = std::min(ToInt(last), kSide - 1);
            // A span that holds no cell's middle or lies wholly beside the plan leaves `from`
            // above `to`.
            if (from <= to) std::fill_n(&plan[row * kSide + from], to - from + 1, !shape.Blocks());
        }
    }
    return plan;
}

// Recast frees a heightfield's arrays itself, so they must come from its own allocator.
template <class T>
T* AllocateForRecast(int count) {
    return static_cast<T*>(rcAlloc(sizeof(T) * count, RC_ALLOC_PERM));
}

/// A plan has one storey and its clearance is drawn in, so Recast's costly voxel passes have nothing to add to it.
void FillField(const Plan& plan, Vec2 firstCell, rcCompactHeightfield& field) {
    // The bounds take in the border. Recast trims it off when it builds the outlines, so the
    // polygons start at the tile's own corner.
    field.width = field.height = kSide;
    field.cs = field.ch = 1;
    field.walkableHeight = field.walkableClimb = 1;
    rcVcopy(field.bmin, std::array{firstCell.x, 0.0f, firstCell.y}.data());
    rcVcopy(field.bmax, std::array{firstCell.x + kSide, 1.0f, firstCell.y + kSide}.data());
    field.cells = AllocateForRecast<rcCompactCell>(kCellCount);
    field.spans = AllocateForRecast<rcCompactSpan>(kCellCount);
    field.areas = AllocateForRecast<unsigned char>(kCellCount);

    // 0 is the neighbour's place in its column, the only one a plan with one storey has. Beyond
    // the plan's edge nothing is connected.
    const auto link = [&](int x, int z) -> unsigned {
        return x >= 0 && x < kSide && z >= 0 && z < kSide && plan[z * kSide + x] ? 0 : RC_NOT_CONNECTED;
    };
    unsigned count = 0;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            const bool walkable = plan[z * kSide + x];
            // Each cell names its first span and how many it has. Walkable, blocked, walkable
            // gives indices 0, 1, 1 and counts 1, 0, 1.
            field.cells[z * kSide + x] = {count, walkable};
            if (!walkable) continue;
            // Six bits for each side, in Recast's order.
            const unsigned links = link(x - 1, z) | link(x, z + 1) << 6 | link(x + 1, z) << 12 | link(x, z - 1) << 18;
            field.spans[count++] = {.y = 0, .reg = 0, .con = links, .h = 1};
        }
    }
    field.spanCount = static_cast<int>(count);
    std::fill_n(field.areas, count, RC_WALKABLE_AREA);
}

// The flags must not be zero, because a Detour filter lets through only polygons that share a flag
// with it.
BakedTile Pack(TileIndex index, const rcPolyMesh& polygons) {
    const std::vector<unsigned short> walkableFlags(polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = walkableFlags.data();
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = index.x;
    params.tileY = index.z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = params.ch = 1;
    params.walkableHeight = params.walkableClimb = 1;
    params.buildBvTree = true;

    BakedTile tile;
    unsigned char* bytes = nullptr;
    tile.failed = !dtCreateNavMeshData(&params, &bytes, &tile.size);
    // From here `Free` returns the bytes with `dtFree`, the counterpart of Detour's allocation.
    // After a failure the pointer is still null.
    tile.bytes.reset(bytes);
    return tile;
}

}  // namespace

void BakedTile::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

BakedTile BakeTile(TileIndex index, std::span<const NavShape> shapes, const Rect& limits, float cellSize) {
    // Tile 1 starts at cell 126: two cells of border, then its own cells 128 to 255.
    const Vec2 firstCell(index.x * kTileCells - kTileBorder, index.z * kTileCells - kTileBorder);
    rcCompactHeightfield field;
    FillField(DrawPlan(firstCell, shapes, limits, cellSize), firstCell, field);
    // An empty result without `failed` means that there is nothing to walk on, which callers must
    // tell apart from an error.
    if (field.spanCount == 0) return {};

    rcContext context(false);
    rcContourSet outlines;
    rcPolyMesh polygons;
    // A least area of 0 keeps even tiny islands, and the highest possible merge size lets regions
    // join freely. The monotone method needs no distance field, so none is built before it.
    if (!rcBuildRegionsMonotone(&context, field, kTileBorder, 0, kCellCount) ||
        !rcBuildContours(&context, field, kOutlineError, kLongestEdge, outlines)) {
        return {.failed = true};
    }
    // Walkable cells that lie only in the border give no outlines.
    if (outlines.nconts == 0) return {};
    if (!rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons)) return {.failed = true};
    return polygons.npolys == 0 ? BakedTile{} : Pack(index, polygons);
}

}  // namespace fm
