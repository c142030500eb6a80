#include "engine/nav/PathFinder.h"

#include <array>
#include <type_traits>

#include <DetourNavMeshQuery.h>

#include "engine/nav/TiledMesh.h"

namespace fm {
namespace {

static_assert(std::is_same_v<dtPolyRef, unsigned>);

constexpr int kMaxSearchNodes = 16384;
constexpr int kMaxPolygons = 2048;
constexpr int kMaxCorners = 512;
/// In cells: a distance that is only rounding.
constexpr float kHair = 0.02f;
/// In cells: how far to look for the mesh, in turn.
constexpr std::array kSearchRanges{kHair, 8.0f, 128.0f, 2048.0f};

const dtQueryFilter kAnyPolygon;

}  // namespace

PathFinder::PathFinder(const TiledMesh& mesh) : mesh_(mesh), query_(std::make_unique<dtNavMeshQuery>()) {
    query_->init(&mesh.Polygons(), kMaxSearchNodes);
}

PathFinder::~PathFinder() = default;

NavPath PathFinder::Find(Vec2 from, Vec2 to) const {
    const float cell = mesh_.CellSize();
    const Vec3 origin = Vec3(from.x, 0, from.y) / cell;
    const Vec3 target = Vec3(to.x, 0, to.y) / cell;
    const Spot start = Nearest(origin);
    const Spot goal = Nearest(target);
    if (!start.polygon || !goal.polygon) return {};

    const std::vector<Vec3> corners = Corners(start, goal);
    // A goal on the mesh that the way does not get to lies behind something, however near it is.
    const float reach = Distance(goal.point, target) <= kHair ? 0 : kReach / cell;
    const float gap = Distance(corners.back(), target);

    NavPath path{.reachesGoal = gap <= reach + kHair, .goalIsOnMesh = reach == 0};
    const std::size_t first = Distance(start.point, origin) <= kHair ? 1 : 0;
    const std::size_t end = corners.size() - (gap <= kHair ? 1 : 0);
    for (std::size_t i = first; i < end; ++i) path.corners.push_back(OnGround(corners[i]) * cell);
    if (path.reachesGoal) path.corners.push_back(to);
    return path;
}

bool PathFinder::IsClear(Vec2 from, std::span<const Vec2> corners) const {
    const float cell = mesh_.CellSize();
    Vec3 start = Vec3(from.x, 0, from.y) / cell;
    for (const Vec2& corner : corners) {
        const Vec3 end = Vec3(corner.x, 0, corner.y) / cell;
        if (Distance(start, end) > kHair && !IsClear(start, end)) return false;
        start = end;
    }
    return true;
}

PathFinder::Spot PathFinder::Nearest(Vec3 point) const {
    for (const float range : kSearchRanges) {
        if (const Spot spot = NearestWithin(point, range); spot.polygon) return spot;
    }
    return {};
}

PathFinder::Spot PathFinder::NearestWithin(Vec3 point, float range) const {
    const Vec3 extent(range, 1, range);
    Spot spot;
    query_->findNearestPoly(&point.x, &extent.x, &kAnyPolygon, &spot.polygon, &spot.point.x);
    // Detour picks by bounding boxes, so a find beyond the range need not be the nearest.
    return spot.polygon && Distance(spot.point, point) <= range ? spot : Spot{};
}

std::vector<Vec3> PathFinder::Corners(const Spot& start, const Spot& goal) const {
    if (start.polygon == goal.polygon || IsClear(start.point, goal.point)) return {start.point, goal.point};

    std::array<dtPolyRef, kMaxPolygons> corridor;
    int length = 0;
    query_->findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &kAnyPolygon, corridor.data(), &length,
                     kMaxPolygons);
    std::array<float, 3 * kMaxCorners> points;
    int count = 0;
    query_->findStraightPath(&start.point.x, &goal.point.x, corridor.data(), length, points.data(), nullptr, nullptr,
                             &count, kMaxCorners);

    std::vector<Vec3> corners{start.point};
    for (int i = 1; i < count; ++i) corners.emplace_back(points[3 * i], 0, points[3 * i + 2]);
    CutCorners(corners);
    return corners;
}

void PathFinder::CutCorners(std::vector<Vec3>& corners) const {
    // A corridor also bends at the corners of tiles, in the open, where a walker has no reason to.
    for (std::size_t i = 1; i + 1 < corners.size();) {
        if (IsClear(corners[i - 1], corners[i + 1])) {
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            i = std::max<std::size_t>(i - 1, 1);
        } else {
            ++i;
        }
    }
}

bool PathFinder::IsClear(Vec3 from, Vec3 to) const {
    // A corner belongs to several polygons, so the ray leaves both ends out.
    const Vec3 inwards = Normalized(to - from) * (4 * kHair);
    const Spot start = NearestWithin(from + inwards, kHair);
    if (!start.polygon) return false;
    const Vec3 end = to - inwards;
    dtRaycastHit hit{};
    query_->raycast(start.polygon, &start.point.x, &end.x, &kAnyPolygon, 0, &hit);
    return hit.t >= 1;
}

}  // namespace fm
