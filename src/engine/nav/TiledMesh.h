#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavShape.h"
#include "engine/nav/TileBaker.h"

class dtNavMesh;

namespace fm {

/// The navigation mesh itself: square tiles, each of which remembers the shapes that it was baked from.
class TiledMesh {
public:
    static constexpr int kMaxTiles = 1024;

    TiledMesh(const Rect& limits, float cellSize);
    ~TiledMesh();

    /// Bakes the tiles whose shapes differ from last time, and gives the ground that each changed tile covers.
    std::vector<Rect> Update(std::vector<NavShape> shapes);

    /// The top of the highest floor under the point.
    std::optional<float> HeightAt(Vec2 point) const;

    const Rect& Limits() const { return limits_; }
    float CellSize() const { return cellSize_; }
    const dtNavMesh& Polygons() const { return *polygons_; }

private:
    using Tiles = std::map<TileIndex, std::vector<NavShape>>;

    TileIndex IndexAt(Vec2 point) const;
    Rect AreaOf(TileIndex index) const;
    Tiles SortIntoTiles(std::vector<NavShape> shapes) const;
    std::vector<BakedTile> Bake(const std::vector<TileIndex>& indices) const;
    void Insert(TileIndex index, BakedTile tile);

    Rect limits_;
    float cellSize_;
    Tiles tiles_;
    std::unique_ptr<dtNavMesh> polygons_;
};

}  // namespace fm
