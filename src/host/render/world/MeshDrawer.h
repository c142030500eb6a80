#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "host/render/FrameTarget.h"
#include "host/render/world/Instancer.h"
#include "host/render/world/KeptScenery.h"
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
    /// Without a GPU, draws what was prepared over the whole of `target`, starting from a kept picture of the scenery,
    /// and brings it into the frame as `FrameTarget::EndMeshes` does. Does nothing, and gives false, while there is no
    /// such picture to keep.
    bool DrawWorldOverKept(const DrawList& list, const WorldView& view, FrameTarget& target);

    /// Draws meshes of an overlay, which hide one another through the bound depth buffer.
    void DrawOverlay(std::span<const MeshInstance* const> instances, const Mat4& worldToClip, Quat cameraRotation);

private:
    void UseForWorld(const GlProgram& program, const DrawList& list, const WorldView& view,
                     bool withLooseShadows = true) const;
    void DrawLoose(const DrawList& list, const WorldView& view, MeshLayer layer);
    void DrawKept(const DrawList& list, const WorldView& view);

    Gpu& gpu_;
    Scenery scenery_;
    Instancer instancer_;
    LooseBatch batch_;
    ShadowMap shadows_;
    KeptScenery kept_;
    std::vector<const MeshInstance*> loose_;
    GlProgram merged_;
    GlProgram mergedWater_;
    GlProgram instanced_;
    GlProgram instancedWater_;
    GlProgram surveyed_;
};

}  // namespace fm
