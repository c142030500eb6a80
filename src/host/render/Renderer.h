#pragma once

#include <memory>

#include "host/render/Bitmap.h"

namespace fm {

class DrawList;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    /// As sent to GL: without the scenery's hidden faces, and with those drawn for shadows.
    int triangles = 0;
};

enum class RenderQuality {
    Automatic,  ///< full on a GPU, thrifty on a software rasteriser
    Full,       ///< multisampled, with exact shadows for all that moves
    Thrifty,    ///< filtered edges, and rough shadows for small things that move
};

/// Draws a `DrawList` with OpenGL ES 3.0, in the context that is current throughout its life.
class Renderer {
public:
    /// Throws a `std::runtime_error` of one line if the context will not do.
    explicit Renderer(RenderQuality quality = RenderQuality::Automatic);
    ~Renderer();

    /// Draws into the window, which must be of the list's size and needs no depth, stencil or multisampling. When many
    /// pictures are new, some are drawn coarse for a few frames, so that no frame spends long on painting them.
    void Draw(const DrawList& list);
    /// Draws the same into a buffer of its own, as the window would, and waits until that is done.
    void DrawOffscreen(const DrawList& list);
    /// Draws offscreen, with every picture at its size, and gives the picture.
    Bitmap Capture(const DrawList& list);

    RenderStats Stats() const;

private:
    struct Stages;
    std::unique_ptr<Stages> stages_;
};

}  // namespace fm
