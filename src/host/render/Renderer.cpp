#include "host/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/DrawList.h"
#include "host/render/FrameTarget.h"
#include "host/render/pictures/QuadDrawer.h"
#include "host/render/world/MeshDrawer.h"

namespace fm {

struct Renderer::Stages {
    /// Leaves the picture bound for reading.
    void DrawFrame(const DrawList& list) {
        const glm::ivec2 size = glm::max(glm::ivec2(list.ScreenSize()), 1);
        if (!target || target->Size() != size) target.emplace(gpu, size);
        gpu.stats = {};
        meshes.BeginFrame();
        quads.BeginFrame();

        const Color background = list.GetLight().background;
        glClearColor(background.r, background.g, background.b, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        if (list.Passes().empty() || list.Passes().front().overlay) {
            target->BindFrame();
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const DrawPass& pass : list.Passes()) {
            if (pass.overlay) {
                DrawOverlay(list, pass);
            } else {
                DrawWorld(list, pass);
            }
        }
        target->Finish();
    }

    void DrawWorld(const DrawList& list, const DrawPass& pass) {
        const WorldView view(list, pass);
        meshes.PrepareWorld(pass, view);
        target->BeginWorld();
        const bool isFirst = &pass == &list.Passes().front();
        glClear(GL_DEPTH_BUFFER_BIT | (isFirst ? GL_COLOR_BUFFER_BIT : 0));
        meshes.DrawWorld(list, view);
        target->EndWorld();
        quads.Draw(pass.quads, view.screenToClip, true);
    }

    /// Draws the quads in order, and between them each run of meshes.
    void DrawOverlay(const DrawList& list, const DrawPass& pass) {
        const Mat4 screenToClip = ScreenToClip(list.ScreenSize(), -1, 1);
        const std::span<const ScreenQuad> allQuads = pass.quads;
        std::size_t drawn = 0;
        for (auto first = pass.overlayMeshes.begin(); first != pass.overlayMeshes.end();) {
            const auto last = std::find_if(first, pass.overlayMeshes.end(), [&](const OverlayMesh& mesh) {
                return mesh.quadsBefore != first->quadsBefore || mesh.clip != first->clip;
            });
            quads.Draw(allQuads.subspan(drawn, first->quadsBefore - drawn), screenToClip, false);
            drawn = first->quadsBefore;
            DrawOverlayMeshes(list, pass, {first, last});
            first = last;
        }
        quads.Draw(allQuads.subspan(drawn), screenToClip, false);
    }

    void DrawOverlayMeshes(const DrawList& list, const DrawPass& pass, std::span<const OverlayMesh> run) {
        std::vector<const MeshInstance*> instances;
        Bounds onScreen;
        for (const OverlayMesh& mesh : run) {
            instances.push_back(&mesh.instance);
            onScreen.Include(mesh.instance.mesh->GetBounds().Transformed(pass.worldToScreen * mesh.instance.matrix));
        }
        glEnable(GL_SCISSOR_TEST);
        SetScissor(run.front().clip.Intersect({Vec2(onScreen.min) - 1.0f, Vec2(onScreen.max) + 1.0f}));
        glClear(GL_DEPTH_BUFFER_BIT);
        const Mat4 screenToClip = ScreenToClip(list.ScreenSize(), onScreen.min.z - 1, onScreen.max.z + 1);
        meshes.DrawOverlay(instances, screenToClip * pass.worldToScreen, pass.cameraRotation);
        glDisable(GL_SCISSOR_TEST);
    }

    Gpu gpu;
    MeshDrawer meshes{gpu};
    QuadDrawer quads{gpu};
    std::optional<FrameTarget> target;
};

Renderer::Renderer() : stages_(std::make_unique<Stages>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
    stages_->DrawFrame(list);
    const glm::ivec2 size = stages_->target->Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOffscreen(const DrawList& list) {
    stages_->DrawFrame(list);
    glFinish();
}

Bitmap Renderer::Capture(const DrawList& list) {
    stages_->DrawFrame(list);
    const glm::ivec2 size = stages_->target->Size();
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

RenderStats Renderer::Stats() const {
    return stages_->gpu.stats;
}

}  // namespace fm
