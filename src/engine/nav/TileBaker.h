#pragma once

#include <compare>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/nav/NavShape.h"

namespace fm {

/// The number of cells along a tile's side.
inline constexpr int kTileCells = 128;
/// How many cells of its neighbours a tile looks at, to know where it joins them.
inline constexpr int kTileBorder = 2;

/// The place of a tile in the grid of tiles.
struct TileIndex {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileIndex&) const = default;
};

/// A tile as Detour takes it. Detour's tolerances suit a world in metres and not ours, so its unit is one cell; and
/// its mesh is flat, with heights left to the floors.
struct BakedTile {
    /// Gives the bytes back to the navigation library that allocated them.
    struct Free {
        void operator()(unsigned char* bytes) const;
    };

    /// Null if nothing in the tile can be walked on.
    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
    bool failed = false;
};

/// Turns the shapes, in their order, into polygons inside `limits`. It may run on any thread.
BakedTile BakeTile(TileIndex index, std::span<const NavShape> shapes, const Rect& limits, float cellSize);

}  // namespace fm
