#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/render/world/MergedMesh.h"

namespace fm {

/// Finds the meshes that stand still, by comparing each frame with the last, and keeps them merged in cells. A cell is
/// merged again when it is next drawn after a member has come or gone.
class Scenery {
public:
    /// Takes in a frame's instances, which must live until it has been drawn, and adds those that are not scenery to
    /// `loose`.
    void Update(const std::vector<MeshInstance>& instances, const ViewAxes& axes,
                std::vector<const MeshInstance*>& loose);

    /// The part of shadow space in which the last update changed something.
    const Rect& ChangedShadows() const { return changedShadows_; }

    /// Draws what overlaps any of `areas`, each cell in as few calls as it can. They are in shadow space for the
    /// casters and in view space for the other layers.
    void Draw(Gpu& gpu, MeshLayer layer, std::span<const Rect> areas);
    /// Grows whenever the scenery changes: a cell gains or loses a member, or all is sorted anew.
    std::uint64_t Version() const { return version_; }
    /// Marks the cells that overlap `area`, in view space, as drawn, for a picture of them that is kept in their
    /// place.
    void Keep(const Rect& area);

    /// Keeps the cells within `reach` of `area`, in shadow space, merged, and merges the nearest one that is not yet.
    /// So a view that moves on finds them ready, rather than merging a whole row of them in one frame.
    void MergeAhead(const Rect& area, float reach);

private:
    /// The still instances of one part of the world, and their merged mesh once it is made.
    struct Cell {
        std::unordered_set<std::uint64_t> members;
        Rect inView = kNoRect;
        Rect inShadow = kNoRect;
        std::optional<MergedMesh> merged;
        std::int64_t lastDrawn = 0;
    };
    /// One mesh in one place and tint.
    struct Sighting {
        const MeshInstance* instance = nullptr;
        std::int64_t firstFrame = 0;
        std::int64_t lastFrame = 0;
        Cell* cell = nullptr;
        Rect inShadow;
    };
    /// Row and column; a mesh too large for a cell has one to itself, under its key.
    using CellKey = std::tuple<std::uint64_t, int, int>;

    void Adopt(std::uint64_t key, Sighting& sighting);
    void ForgetUnseen();
    void Merge(Cell& cell) const;

    ViewAxes axes_{};
    std::unordered_map<std::uint64_t, Sighting> sightings_;
    std::map<CellKey, Cell> cells_;
    Rect changedShadows_ = kNoRect;
    std::int64_t frame_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace fm
