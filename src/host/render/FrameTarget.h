#pragma once

#include "engine/core/Color.h"
#include "host/render/Gl.h"

namespace fm {

/// The buffers in which a frame is drawn, and the smoothing of its edges. A GPU multisamples everything. That is too
/// slow in software, so there meshes are drawn apart and filtered into the frame, which leaves all that is flat sharp.
class FrameTarget {
public:
    FrameTarget(Gpu& gpu, glm::ivec2 size);

    glm::ivec2 Size() const { return size_; }

    /// Binds the frame and fills it.
    void Clear(Color background) const;

    /// Binds a buffer for meshes, which shares the frame's depth, and clears that within the scissor. An opaque
    /// `background` replaces what the frame held; with a clear one the meshes go over it.
    void BeginMeshes(Color background);
    /// Brings the meshes into the frame, and binds that.
    void EndMeshes() const;

    /// Binds the finished picture for reading.
    void Finish() const;

    // For a picture of meshes that is kept between frames, without multisampling.
    /// Holds the meshes' colour, a texture, and the frame's depth.
    GLuint MeshFramebuffer() const { return spare_; }
    GLuint MeshTexture() const { return spareColor_; }
    GLuint FrameFramebuffer() const { return frame_; }
    bool IsMultisampled() const { return samples_ != 0; }
    /// Draws the smoothing of `meshes`, a texture of the frame's size, into the bound framebuffer, within the scissor.
    void Smooth(GLuint meshes) const;

private:
    Gpu& gpu_;
    glm::ivec2 size_;
    int samples_ = 0;
    bool meshesCoverFrame_ = false;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
    GlFramebuffer frame_;
    /// The unfiltered meshes, or with multisampling the finished picture.
    GlTexture spareColor_;
    GlFramebuffer spare_;
    GlProgram smoothing_;
    GlVertexArray noVertices_;
};

}  // namespace fm
