#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/System.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/PathFinder.h"
#include "engine/nav/TiledMesh.h"

namespace fm {

class NavAgent;
class NavSource;

/// Keeps the mesh in line with the last rebuild that was asked for, and walks the running agents.
class NavSystem final : public System {
public:
    NavSystem() : System(Phase::Navigation) {}

    void Step() override;

    void Add(NavSource& source) { sources_.push_back(&source); }
    void Remove(NavSource& source) { std::erase(sources_, &source); }
    void Add(NavAgent& agent) { agents_.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents_, &agent); }

    void RequestRebuild(const NavSettings& settings);

    // Each first does the rebuild that is waiting.
    /// Grows by the number of tiles that a rebuild changes.
    int Version() {
        CatchUp();
        return version_;
    }
    NavPath FindPath(Vec2 from, Vec2 to);
    /// Whether the way from `from` through `corners`, found on mesh `version`, crosses no tile that has changed since.
    /// A way that does is still walkable on the present mesh, so it need not be found again.
    bool IsUntouchedSince(int version, Vec2 from, std::span<const Vec2> corners);
    /// Whether that way can still be walked straight from corner to corner on the present mesh.
    bool IsClear(Vec2 from, std::span<const Vec2> corners) {
        CatchUp();
        return finder_->IsClear(from, corners);
    }
    /// The point at the height of the floor, or as it is where there is none.
    Vec3 OnFloor(Vec3 point);

private:
    /// The tiles that one rebuild changed, and the version that it made.
    struct Change {
        int version;
        std::vector<Rect> areas;
    };

    /// The geometry of a rebuild that has been asked for and not yet made.
    struct Request {
        Rect limits;
        float cellSize;
        std::vector<NavShape> shapes;
    };

    void CatchUp() {
        if (request_ || !mesh_) Rebuild();
    }
    void Rebuild();

    std::vector<NavSource*> sources_;
    std::vector<NavAgent*> agents_;
    std::optional<Request> request_;
    std::unique_ptr<TiledMesh> mesh_;
    std::unique_ptr<PathFinder> finder_;
    int version_ = 0;
    /// The changes since `knownFrom_`, the oldest first. Ways found on an earlier version are found anew.
    std::vector<Change> changes_;
    int knownFrom_ = 0;
};

}  // namespace fm
