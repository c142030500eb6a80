#pragma once

#include "engine/core/Math.h"

namespace fm {

/// What the game asks of a walking mesh; the engine picks its own cell within it.
struct NavSettings {
    /// The area that may be walked on. Only the part of it that holds a floor costs anything.
    Vec3 center;
    Vec3 size{200, 5, 200};
    /// How far paths keep from obstacles.
    float agentRadius = 0.01f;
    /// The finest detail wanted. The engine takes a coarser cell where this one would be slow.
    float voxelSize = 0.001f;
};

/// The one mesh that all agents walk on.
class NavMesh {
public:
    /// Takes the running `NavSource`s as they stand now; every later query and step sees the new mesh. The work is put
    /// off until then and covers only what changed, so asking many times in a frame is cheap. A mesh that is used
    /// without ever being asked for builds itself.
    static void Rebuild(const NavSettings& settings = {});

    /// Whether an agent at `from` would arrive at `to`.
    static bool CanWalk(Vec3 from, Vec3 to);
    /// Whether the point lies on the mesh. An agent also reaches points slightly off it.
    static bool Contains(Vec3 point);
};

}  // namespace fm
