#include "host/render/world/Scenery.h"

#include <algorithm>
#include <cstring>

namespace fm {
namespace {

constexpr float kCellSize = 1.5f;
/// A mesh must stay the same for so many frames to become scenery; what changes sooner is not worth the merging.
constexpr int kSettlingFrames = 240;
/// Those that have settled are taken in together, once in so many frames.
constexpr int kAdoptionInterval = 90;
/// A cell gives its memory back when it has been out of sight for so many frames.
constexpr int kUnseenFramesKept = 300;

std::uint64_t KeyOf(const MeshInstance& instance) {
    std::uint64_t key = 0;
    const auto mix = [&](std::uint64_t word) {
        key = (key ^ word) * 0x9E3779B97F4A7C15;
        key ^= key >> 29;
    };
    mix(instance.mesh->Id() * 2 + instance.castsShadow);
    mix(instance.tint.Pack());
    std::uint64_t words[sizeof(Mat4) / sizeof(std::uint64_t)];
    std::memcpy(words, &instance.matrix[0][0], sizeof words);
    for (const std::uint64_t word : words) mix(word);
    return key;
}

}  // namespace

void Scenery::Update(const std::vector<MeshInstance>& instances, const ViewAxes& axes,
                     std::vector<const MeshInstance*>& loose) {
    ++frame_;
    changedShadows_ = kNoRect;
    if (axes != axes_) {
        axes_ = axes;
        sightings_.clear();
        cells_.clear();
        ++version_;
    }

    std::vector<std::pair<std::uint64_t, Sighting*>> unsettled;
    std::int64_t knownTriangles = 0;
    std::int64_t newTriangles = 0;
    for (const MeshInstance& instance : instances) {
        if (instance.moving || instance.tint.a < 1) {
            loose.push_back(&instance);
            continue;
        }
        const std::uint64_t key = KeyOf(instance);
        const auto [entry, isNew] = sightings_.try_emplace(key, Sighting{.firstFrame = frame_});
        Sighting& sighting = entry->second;
        if (std::exchange(sighting.lastFrame, frame_) == frame_) continue;
        sighting.instance = &instance;
        (isNew ? newTriangles : knownTriangles) += instance.mesh->TriangleCount();
        if (!sighting.cell) unsettled.emplace_back(key, &sighting);
    }
    ForgetUnseen();

    // Most of a new scene stands still, so it is all taken in at once. What moves drops out with the next frame.
    const bool isNewScene = newTriangles > knownTriangles;
    const bool isAdopting = frame_ % kAdoptionInterval == 0;
    for (const auto& [key, sighting] : unsettled) {
        if (isNewScene || (isAdopting && frame_ - sighting->firstFrame >= kSettlingFrames)) {
            Adopt(key, *sighting);
        } else {
            loose.push_back(sighting->instance);
        }
    }
}

void Scenery::Draw(Gpu& gpu, MeshLayer layer, std::span<const Rect> areas) {
    for (auto& [key, cell] : cells_) {
        const Rect& place = layer == MeshLayer::Casters ? cell.inShadow : cell.inView;
        if (std::ranges::none_of(areas, [&](const Rect& area) { return Overlap(place, area); })) continue;
        if (!cell.merged) Merge(cell);
        cell.lastDrawn = frame_;
        cell.merged->Draw(gpu, layer, areas);
    }
}

void Scenery::Keep(const Rect& area) {
    for (auto& [key, cell] : cells_) {
        if (Overlap(cell.inView, area)) cell.lastDrawn = frame_;
    }
}

void Scenery::MergeAhead(const Rect& area, float reach) {
    Cell* nearest = nullptr;
    float nearestGap = reach;
    for (auto& [key, cell] : cells_) {
        const Vec2 gaps = glm::max(glm::max(area.min - cell.inShadow.max, cell.inShadow.min - area.max), Vec2(0));
        const float gap = std::max(gaps.x, gaps.y);
        if (gap > reach) continue;
        cell.lastDrawn = frame_;
        if (!cell.merged && gap <= nearestGap) {
            nearest = &cell;
            nearestGap = gap;
        }
    }
    if (nearest) Merge(*nearest);
}

void Scenery::Adopt(std::uint64_t key, Sighting& sighting) {
    const MeshInstance& instance = *sighting.instance;
    const Rect inView = RectAround(instance.mesh->GetBounds(), axes_.toView * instance.matrix);
    sighting.inShadow = RectAround(instance.mesh->GetBounds(), axes_.toShadow * instance.matrix);

    constexpr int kManyTriangles = 2000;
    const bool large = std::max(inView.Size().x, inView.Size().y) > 2 * kCellSize;
    const Vec2 place = inView.Center() / kCellSize;
    // Large but simple meshes, such as the ground and roads, share one cell.
    const CellKey ownCell(instance.mesh->TriangleCount() > kManyTriangles ? key : ~0ull, 0, 0);
    Cell& cell = cells_[large ? ownCell : CellKey(0, FloorToInt(place.y), FloorToInt(place.x))];
    cell.members.insert(key);
    cell.inView = Join(cell.inView, inView);
    cell.inShadow = Join(cell.inShadow, sighting.inShadow);
    cell.merged.reset();
    sighting.cell = &cell;
    changedShadows_ = Join(changedShadows_, sighting.inShadow);
    ++version_;
}

void Scenery::ForgetUnseen() {
    std::erase_if(sightings_, [&](const auto& entry) {
        const auto& [key, sighting] = entry;
        if (sighting.lastFrame == frame_) return false;
        if (sighting.cell) {
            sighting.cell->members.erase(key);
            sighting.cell->merged.reset();
            changedShadows_ = Join(changedShadows_, sighting.inShadow);
            ++version_;
        }
        return true;
    });
    std::erase_if(cells_, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, cell] : cells_) {
        if (frame_ - cell.lastDrawn > kUnseenFramesKept) cell.merged.reset();
    }
}

void Scenery::Merge(Cell& cell) const {
    std::vector<const MeshInstance*> instances;
    for (const std::uint64_t key : cell.members) instances.push_back(sightings_.at(key).instance);
    // They lie in the draw list in scene order, which settles ties of depth the same way in every run.
    std::ranges::sort(instances);
    cell.merged.emplace(instances, axes_);
}

}  // namespace fm
