#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Node.h"

namespace fm {
namespace {

/// How many rebuilds are remembered. An agent that has not looked at its way for longer finds it anew.
constexpr std::size_t kRememberedChanges = 64;

/// Whether the segment comes nearer to the rectangle than `margin`.
bool Crosses(Vec2 from, Vec2 to, const Rect& area, float margin) {
    const Vec2 min = area.min - margin;
    const Vec2 max = area.max + margin;
    // Clips the segment to each pair of sides in turn; what is left of it lies inside.
    float enter = 0;
    float leave = 1;
    const Vec2 along = to - from;
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - from[axis]) / along[axis];
        float far = (max[axis] - from[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Fine enough for a gate that one person fits through, and coarse enough to bake a world in milliseconds.
constexpr float kFinestCell = 0.02f;

struct SourceBox {
    OrientedBox box;
    bool blocks;
};

/// The finest cell in which the floors fit into the tiles that a mesh can have.
float ChooseCell(const Bounds& floors, const NavSettings& settings) {
    float cell = std::max(settings.voxelSize, kFinestCell);
    if (floors.IsEmpty()) return cell;
    const Vec2 size = OnGround(glm::min(floors.Size(), settings.size));
    // The floors may begin and end in the middle of a tile, and reach into its neighbour's border.
    const auto tilesAlong = [&](float length) { return length / (cell * kTileCells) + 3; };
    while (tilesAlong(size.x) * tilesAlong(size.y) > TiledMesh::kMaxTiles) cell *= 2;
    return cell;
}

}  // namespace

void NavSystem::Step() {
    const float seconds = Time::Delta();
    for (NavAgent* agent : agents_) agent->Step(*this, seconds);
}

void NavSystem::RequestRebuild(const NavSettings& settings) {
    const Bounds limits{settings.center - settings.size * 0.5f, settings.center + settings.size * 0.5f};
    std::vector<SourceBox> boxes;
    Bounds floors;
    for (const NavSource* source : sources_) {
        const OrientedBox box = OrientedBox::Of(*source->node, source->center, source->size);
        const Bounds bounds = box.WorldBounds();
        if (box.IsCollapsed() || !Touch(bounds, limits)) continue;
        boxes.push_back({box, source->blocks});
        if (!source->blocks) floors.Include(bounds);
    }

    request_ = Request{{OnGround(limits.min), OnGround(limits.max)}, ChooseCell(floors, settings)};
    // With half a cell more, no fence is too thin to block, and floors that meet leave no crack.
    const float margin = request_->cellSize / 2;
    for (const auto& [box, blocks] : boxes) {
        request_->shapes.emplace_back(box, blocks ? margin + settings.agentRadius : margin, blocks);
    }
}

void NavSystem::Rebuild() {
    if (!request_) RequestRebuild({});
    Request request = *std::exchange(request_, std::nullopt);
    const bool isNew = !mesh_ || mesh_->Limits() != request.limits || mesh_->CellSize() != request.cellSize;
    if (isNew) {
        mesh_ = std::make_unique<TiledMesh>(request.limits, request.cellSize);
        finder_ = std::make_unique<PathFinder>(*mesh_);
        ++version_;
    }
    std::vector<Rect> areas = mesh_->Update(std::move(request.shapes));
    if (areas.empty() && !isNew) return;
    version_ += static_cast<int>(areas.size());
    if (isNew) {
        changes_.clear();
        knownFrom_ = version_;
        return;
    }
    if (changes_.size() == kRememberedChanges) {
        knownFrom_ = changes_.front().version;
        changes_.erase(changes_.begin());
    }
    changes_.push_back({version_, std::move(areas)});
}

bool NavSystem::IsUntouchedSince(int version, Vec2 from, std::span<const Vec2> corners) {
    CatchUp();
    if (version < knownFrom_ || version > version_) return false;
    // A tile's edge is shared with its neighbour, so a way along it is treated as crossing both.
    const float margin = mesh_->CellSize();
    const auto crosses = [&](const Rect& area) {
        // One that has arrived still stands somewhere.
        if (Crosses(from, corners.empty() ? from : corners.front(), area, margin)) return true;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (Crosses(corners[i - 1], corners[i], area, margin)) return true;
        }
        return false;
    };
    for (const Change& change : changes_) {
        if (change.version > version && std::any_of(change.areas.begin(), change.areas.end(), crosses)) return false;
    }
    return true;
}

NavPath NavSystem::FindPath(Vec2 from, Vec2 to) {
    CatchUp();
    return finder_->Find(from, to);
}

Vec3 NavSystem::OnFloor(Vec3 point) {
    CatchUp();
    return {point.x, mesh_->HeightAt(OnGround(point)).value_or(point.y), point.z};
}

}  // namespace fm
