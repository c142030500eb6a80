#include "engine/nav/NavSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSource.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Node.h"

namespace fm {
namespace {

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
    if (!mesh_ || mesh_->Limits() != request.limits || mesh_->CellSize() != request.cellSize) {
        mesh_ = std::make_unique<TiledMesh>(request.limits, request.cellSize);
        finder_ = std::make_unique<PathFinder>(*mesh_);
        ++version_;
    }
    version_ += mesh_->Update(std::move(request.shapes));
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
