#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawPass.h"
#include "host/render/Gl.h"
#include "host/render/pictures/Atlas.h"

namespace fm {

/// Draws sprites, glyphs and plain shapes in the order given, joining neighbours into one call where it can.
class QuadDrawer {
public:
    explicit QuadDrawer(Gpu& gpu);

    /// With `spread`, new pictures may take a few frames to be painted at their size.
    void BeginFrame(bool spread) { atlas_.BeginFrame(spread); }
    /// Orders the quads' new pictures, which `FinishPreparing` paints. Done for all quads before the frame draws
    /// anything, it spares the rasteriser of a machine without a GPU from finishing the drawing so far each time that a
    /// texture in use changes.
    void Prepare(std::span<const ScreenQuad> quads);
    /// After the last `Prepare` of the frame.
    void FinishPreparing() { atlas_.FinishPreparing(); }
    /// Draws a few pixels with each of its shaders, in front of meshes and behind them, into the bound frame, and
    /// leaves the atlas empty again; see `Renderer`.
    void WarmUp(const Mat4& screenToClip);
    /// With `behindMeshes`, the depth buffer hides the quads that are not on top.
    void Draw(std::span<const ScreenQuad> quads, const Mat4& screenToClip, bool behindMeshes);

private:
    /// A corner of a quad as the GPU reads it.
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;
    };
    /// What quads must share to be drawn in one call.
    struct State {
        const GlProgram* program;
        GLuint texture;
        Rect clip;
        Vec3 hole;
        Vec2 holeHalf;
        bool onTop;

        bool operator==(const State&) const = default;
    };
    /// A run of quads of one state, drawn in one call.
    struct Batch {
        State state;
        int first;
        int count;
    };

    void Add(const ScreenQuad& quad);
    /// And the colour by which the quad's corners are multiplied.
    std::pair<const GlProgram*, std::uint32_t> ProgramFor(const ScreenQuad& quad, const AtlasRegion& region) const;

    Gpu& gpu_;
    Atlas atlas_;
    GlProgram plain_;
    GlProgram textured_;
    GlProgram holed_;
    GlVertexArray array_;
    GlBuffer buffer_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace fm
