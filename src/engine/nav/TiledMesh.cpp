/*
 * Keeps a Detour mesh in step with a list of shapes by rebuilding just the tiles whose shapes
 * differ. `Update` sorts the shapes into tiles, compares these with the last ones, removes what is
 * outdated, bakes the rest on a few threads and inserts the results on the calling thread. The
 * sorted shapes stay in `tiles_`, where they serve both the next comparison and `HeightAt`.
 */
#include "engine/nav/TiledMesh.h"

#include <atomic>
#include <thread>
#include <utility>

#include <DetourNavMesh.h>

#include "engine/core/Log.h"

namespace fm {
namespace {

/// A polygon's 32-bit id has room for this many beside `kMaxTiles`.
constexpr int kMaxPolygonsInTile = 4096;
// Counts the calling thread too.
constexpr std::size_t kMaxThreads = 4;

}  // namespace

TiledMesh::TiledMesh(const Rect& limits, float cellSize)
    : limits_(limits), cellSize_(cellSize), polygons_(std::make_unique<dtNavMesh>()) {
    // 1024 tiles take 10 bits of an id and 4096 polygons 12. That leaves 10 for Detour's salt, the
    // fewest it accepts, so neither limit can grow alone.
    const dtNavMeshParams params{{0, 0, 0}, kTileCells, kTileCells, kMaxTiles, kMaxPolygonsInTile};
    polygons_->init(&params);
}

TiledMesh::~TiledMesh() = default;

std::vector<Rect> TiledMesh::Update(std::vector<NavShape> shapes) {
    const Tiles before = std::exchange(tiles_, SortIntoTiles(std::move(shapes)));
    const auto isIn = [](const Tiles& tiles, const Tiles::value_type& tile) {
        const auto found = tiles.find(tile.first);
        return found != tiles.end() && found->second == tile.second;
    };

    std::vector<Rect> areas;
    for (const auto& tile : before) {
        if (isIn(tiles_, tile)) continue;
        // An old tile must go before its successor comes, since Detour refuses a place that is
        // taken. A tile that had no polygons has reference 0, and removing that does nothing.
        polygons_->removeTile(polygons_->getTileRefAt(tile.first.x, tile.first.z, 0), nullptr, nullptr);
        // Tiles that live on are reported below, so that none counts twice: one gone, one altered
        // and one new make three areas.
        if (!tiles_.contains(tile.first)) areas.push_back(AreaOf(tile.first));
    }
    std::vector<TileIndex> changed;
    for (const auto& tile : tiles_) {
        if (!isIn(before, tile)) changed.push_back(tile.first);
    }
    // `Bake` reads the new shapes from `tiles_`, so the exchange above has to come first.
    std::vector<BakedTile> baked = Bake(changed);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        Insert(changed[i], std::move(baked[i]));
        areas.push_back(AreaOf(changed[i]));
    }
    return areas;
}

// Depends on the order that `SortIntoTiles` leaves: the first floor that contains the point
// answers, and the first obstacle ends the search.
std::optional<float> TiledMesh::HeightAt(Vec2 point) const {
    const auto tile = tiles_.find(IndexAt(point));
    if (tile == tiles_.end()) return std::nullopt;
    for (const NavShape& shape : tile->second) {
        if (shape.Blocks()) break;
        if (shape.Contains(point)) return shape.Top();
    }
    return std::nullopt;
}

TileIndex TiledMesh::IndexAt(Vec2 point) const {
    // Rounds down, not towards zero: with cells of 0.05 a tile is 6.4 wide, and x = -1 falls in
    // tile -1.
    const Vec2 tiles = glm::floor(glm::clamp(point, limits_.min, limits_.max) / (cellSize_ * kTileCells));
    return {ToInt(tiles.x), ToInt(tiles.y)};
}

Rect TiledMesh::AreaOf(TileIndex index) const {
    const float side = cellSize_ * kTileCells;
    const Vec2 min = Vec2(static_cast<float>(index.x), static_cast<float>(index.z)) * side;
    return {min, min + side};
}

TiledMesh::Tiles TiledMesh::SortIntoTiles(std::vector<NavShape> shapes) const {
    std::stable_sort(shapes.begin(), shapes.end());
    Tiles tiles;
    for (const NavShape& shape : shapes) {
        // A tile also draws its neighbours' nearest cells, so it needs the shapes there. With
        // cells of 0.05, a shape that ends at 6.35 reaches 6.45 and is listed in tile 1 as well.
        const TileIndex first = IndexAt(shape.Area().min - kTileBorder * cellSize_);
        const TileIndex last = IndexAt(shape.Area().max + kTileBorder * cellSize_);
        for (int x = first.x; x <= last.x; ++x) {
            for (int z = first.z; z <= last.z; ++z) {
                // Floors come first, and only they make tiles.
                if (!shape.Blocks() || tiles.contains({x, z})) tiles[{x, z}].push_back(shape);
            }
        }
    }
    return tiles;
}

// Each thread takes the next free number and writes only that slot. The slots are all made
// beforehand, so the vector never moves under the threads.
std::vector<BakedTile> TiledMesh::Bake(const std::vector<TileIndex>& indices) const {
    std::vector<BakedTile> baked(indices.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < indices.size(); i = next++) {
            baked[i] = BakeTile(indices[i], tiles_.at(indices[i]), limits_, cellSize_);
        }
    };
    const std::size_t threads = std::min(indices.size(), kMaxThreads);
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threads; ++i) others.emplace_back(work);
    work();
    // Joined by hand because `baked` is handed over before the destructors of `others` would wait.
    for (std::jthread& other : others) other.join();
    return baked;
}

void TiledMesh::Insert(TileIndex index, BakedTile tile) {
    if (!tile.bytes && !tile.failed) return;
    // Ownership passes only if Detour accepts the tile. Otherwise `tile` still holds the bytes and
    // frees them on return.
    if (tile.failed || dtStatusFailed(polygons_->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        Log::Error("The navigation mesh has a hole: tile {}, {} could not be built", index.x, index.z);
        return;
    }
    // The mesh frees them from now on.
    static_cast<void>(tile.bytes.release());
}

}  // namespace fm
