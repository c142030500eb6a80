#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "host/render/world/Instancer.h"
#include "host/render/world/LooseBatch.h"
#include "host/render/world/Scenery.h"
#include "host/render/world/ShadowMap.h"

namespace fm {

/// Draws lit meshes: a camera's world with its shadows, and the models that stand in the UI.
class MeshDrawer {
public:
    explicit MeshDrawer(Gpu& gpu);

    void BeginFrame() { instancer_.BeginFrame(); }

    /// Sorts the pass's meshes and draws their shadows, leaving another framebuffer bound.
    void PrepareWorld(const DrawPass& pass, const WorldView& view);
    /// Draws what was prepared into the bound framebuffer.
    void DrawWorld(const DrawList& list, const WorldView& view);

    /// Draws meshes of an overlay, which hide one another through the bound depth buffer.
    void DrawOverlay(std::span<const MeshInstance* const> instances, const Mat4& worldToClip, Quat cameraRotation);

private:
    void UseForWorld(const GlProgram& program, const DrawList& list, const WorldView& view) const;

    Gpu& gpu_;
    Scenery scenery_;
    Instancer instancer_;
    LooseBatch batch_;
    ShadowMap shadows_;
    std::vector<const MeshInstance*> loose_;
    GlProgram merged_;
    GlProgram mergedWater_;
    GlProgram instanced_;
    GlProgram instancedWater_;
    GlProgram overlay_;
};

}  // namespace fm
