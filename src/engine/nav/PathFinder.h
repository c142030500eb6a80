#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/nav/NavPath.h"

class dtNavMeshQuery;

namespace fm {

class TiledMesh;

/// Finds ways over a mesh, which must outlive it.
class PathFinder {
public:
    /// How far off the mesh a goal may lie and still be walked to.
    static constexpr float kReach = 0.1f;

    explicit PathFinder(const TiledMesh& mesh);
    ~PathFinder();

    /// From a start off the mesh, the way first leads straight onto it.
    NavPath Find(Vec2 from, Vec2 to) const;
    /// Whether a walker can still go straight from `from` to the first corner and from each corner to the next.
    bool IsClear(Vec2 from, std::span<const Vec2> corners) const;

private:
    /// A point of the mesh, in cells, and its polygon: 0 if there is none.
    struct Spot {
        Vec3 point;
        unsigned polygon = 0;
    };

    Spot Nearest(Vec3 point) const;
    Spot NearestWithin(Vec3 point, float range) const;
    /// The corners from `start` to `goal`, both included, or to where the way ends.
    std::vector<Vec3> Corners(const Spot& start, const Spot& goal) const;
    void CutCorners(std::vector<Vec3>& corners) const;
    bool IsClear(Vec3 from, Vec3 to) const;

    const TiledMesh& mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace fm
