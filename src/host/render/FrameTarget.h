#pragma once

#include "host/render/Gl.h"

namespace fm {

/// The buffers in which a frame is drawn, and the smoothing of its edges. A GPU multisamples everything. That is too
/// slow in software, so there the world is drawn apart and filtered into the frame, before anything flat joins it.
class FrameTarget {
public:
    FrameTarget(Gpu& gpu, glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }

    /// Binds the buffer for the world's meshes. It shares its depth with the frame.
    void BeginWorld() const;
    /// Brings the world into the frame, and binds that.
    void EndWorld() const;
    void BindFrame() const;

    /// Binds the finished picture for reading.
    void Finish() const;

private:
    Gpu& gpu_;
    glm::ivec2 size_;
    int samples_ = 0;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer frame_;
    /// The unfiltered world, or with multisampling the finished picture.
    GlTexture spareColor_;
    GlFramebuffer spare_;
    GlProgram smoothing_;
    GlVertexArray noVertices_;
};

}  // namespace fm
