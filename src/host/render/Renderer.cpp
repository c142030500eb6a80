/*
 * Turns a `DrawList` into a picture in a `FrameTarget`, which is then copied to the window, read
 * back or left there. Each frame prepares the quads of all passes, then draws the passes in list
 * order, so later ones lie over earlier ones. `DrawFrame` leaves the target bound for reading, and
 * both the copy and the read-back depend on that.
 */
#include "host/render/Renderer.h"

#include <algorithm>
#include <optional>

#include "engine/render/DrawList.h"
#include "host/render/FrameTarget.h"
#include "host/render/pictures/QuadDrawer.h"
#include "host/render/world/MeshDrawer.h"

namespace fm {

struct Renderer::Stages {
    explicit Stages(RenderQuality quality) : gpu(quality) {
        if (gpu.software) WarmUp();
    }

    /// A rasteriser without a GPU builds code for each new pairing of a shader with the state that it draws in, the
    /// first time that it draws with them, which takes several milliseconds. The quads of a page that opens for the
    /// first time would wait for that, so each kind is drawn here once, on a frame of a few pixels.
    void WarmUp() {
        constexpr glm::ivec2 kSize(4);
        const FrameTarget tiny(gpu, kSize);
        tiny.Clear(kClear);
        SetFrameState();
        quads.WarmUp(ScreenToClip(Vec2(kSize), -1, 1));
        glFinish();
        // Otherwise `Stats` would count these draws until the first frame.
        gpu.stats = {};
    }

    static void SetFrameState() {
        // Colours are premultiplied: half-transparent white is 0.5 in all four channels, and over
        // black it gives 0.5.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
    }

    /// Leaves the picture bound for reading.
    void DrawFrame(const DrawList& list, bool spread) {
        // A screen without width or height still gets a target: 0 by 600 becomes 1 by 600.
        const glm::ivec2 size = glm::max(glm::ivec2(list.ScreenSize()), 1);
        if (!target || target->Size() != size) target.emplace(gpu, size);
        gpu.stats = {};
        meshes.BeginFrame();
        quads.BeginFrame(spread);
        for (const DrawPass& pass : list.Passes()) quads.Prepare(pass.quads);
        quads.FinishPreparing();

        SetFrameState();
        // A world pass that comes first brings the background itself, in `DrawWorld`.
        if (list.Passes().empty() || list.Passes().front().overlay) target->Clear(list.GetLight().background);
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
        // Compared by address, so `pass` must be the list's own element, not a copy.
        const bool isFirst = &pass == &list.Passes().front();
        if (!isFirst || !meshes.DrawWorldOverKept(list, view, *target)) {
            target->BeginMeshes(isFirst ? list.GetLight().background.WithAlpha(1) : kClear);
            meshes.DrawWorld(list, view);
            target->EndMeshes();
        }
        quads.Draw(pass.quads, view.screenToClip, true);
    }

    /// Draws the quads in order, and between them each run of meshes.
    void DrawOverlay(const DrawList& list, const DrawPass& pass) {
        const Mat4 screenToClip = ScreenToClip(list.ScreenSize(), -1, 1);
        const std::span<const ScreenQuad> allQuads = pass.quads;
        std::size_t drawn = 0;
        // With 6 quads and meshes whose `quadsBefore` is 2, 2 and 5, this draws quads 0 and 1, two
        // meshes, quads 2 to 4, the third mesh, then quad 5. `quadsBefore` must not fall along the
        // list, or the unsigned subtraction wraps. A new clip alone also ends a run, with no quads
        // between.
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

    // The run must not be empty and must share one clip, since the first mesh's clip serves for
    // all.
    void DrawOverlayMeshes(const DrawList& list, const DrawPass& pass, std::span<const OverlayMesh> run) {
        std::vector<const MeshInstance*> instances;
        Bounds onScreen;
        for (const OverlayMesh& mesh : run) {
            instances.push_back(&mesh.instance);
            onScreen.Include(mesh.instance.mesh->GetBounds().Transformed(pass.worldToScreen * mesh.instance.matrix));
        }
        glEnable(GL_SCISSOR_TEST);
        // Smoothing reads a little beyond what it writes, so more is cleared than is shown.
        constexpr float kMargin = 2;
        // Meshes from x = 100 to 200 inside a wide clip are shown from 98 to 202, and 96 to 204 is
        // cleared.
        const Rect shown = run.front().clip.Intersect({Vec2(onScreen.min) - kMargin, Vec2(onScreen.max) + kMargin});
        SetScissor({shown.min - kMargin, shown.max + kMargin});
        target->BeginMeshes(kClear);
        SetScissor(shown);
        // The spare 1 at each end keeps the depth range from being empty for a flat mesh: z = 5
        // gives 4 to 6.
        const Mat4 screenToClip = ScreenToClip(list.ScreenSize(), onScreen.min.z - 1, onScreen.max.z + 1);
        meshes.DrawOverlay(instances, screenToClip * pass.worldToScreen, pass.cameraRotation);
        target->EndMeshes();
        glDisable(GL_SCISSOR_TEST);
    }

    // Declared before the drawers, which are built from it and destroyed before it.
    Gpu gpu;
    MeshDrawer meshes{gpu};
    QuadDrawer quads{gpu};
    std::optional<FrameTarget> target;
};

Renderer::Renderer(RenderQuality quality) : stages_(std::make_unique<Stages>(quality)) {}

// Defined here because deleting `Stages` needs its full definition.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
    stages_->DrawFrame(list, true);
    const glm::ivec2 size = stages_->target->Size();
    // Only the draw binding changes, so the blit still reads from the target.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOffscreen(const DrawList& list) {
    stages_->DrawFrame(list, true);
    glFinish();
}

Bitmap Renderer::Capture(const DrawList& list) {
    stages_->DrawFrame(list, false);
    const glm::ivec2 size = stages_->target->Size();
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so rows are swapped end for end: of 5 rows, 0 with 4 and 1
    // with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
}

RenderStats Renderer::Stats() const {
    return stages_->gpu.stats;
}

}  // namespace fm
