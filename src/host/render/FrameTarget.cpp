/*
 * Keeps two framebuffers and smooths edges in one of two ways, fixed at construction by
 * `samples_`. With multisampling, meshes go straight into the frame, and `Finish` resolves it into
 * the spare texture. Without it, meshes go into the spare texture, and `EndMeshes` filters them
 * into the frame. A frame therefore runs through `BeginMeshes`, the drawing of meshes, `EndMeshes`
 * and at last `Finish`.
 */
#include "host/render/FrameTarget.h"

#include <stdexcept>

namespace fm {
namespace {

constexpr int kSamples = 4;

// One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole clip square. The
// corners come from the vertex number, so no buffer is needed.
constexpr std::string_view kCoverShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// Finds the direction of an edge from the brightness of the four corners, each the mean of the four pixels round it,
// and blurs along it: the mean of two points on either side, each read between its four nearest pixels. All of that
// lies among the pixel and its eight neighbours, which are read once each: a rasteriser without a GPU reads a
// pixel much faster than it filters one.
constexpr std::string_view kSmoothingShader = R"(
uniform sampler2D meshes;
out vec4 pixel;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(meshes, 0) - 1;
#define READ(x, y) texelFetch(meshes, clamp(at + ivec2(x, y), ivec2(0), last), 0)
    vec4 middle = READ(0, 0);
    vec4 left = READ(-1, 0);
    vec4 right = READ(1, 0);
    vec4 below = READ(0, -1);
    vec4 above = READ(0, 1);
    vec4 belowLeft = READ(-1, -1);
    vec4 belowRight = READ(1, -1);
    vec4 aboveLeft = READ(-1, 1);
    vec4 aboveRight = READ(1, 1);
    const vec3 weights = vec3(0.35, 0.5, 0.15);
    float l = dot(left.rgb, weights);
    float r = dot(right.rgb, weights);
    float b = dot(below.rgb, weights);
    float a = dot(above.rgb, weights);
    float rising = 0.25 * (a + r + dot(aboveRight.rgb, weights) - b - l - dot(belowLeft.rgb, weights));
    float falling = 0.25 * (b + r + dot(belowRight.rgb, weights) - a - l - dot(aboveLeft.rgb, weights));
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = abs(along) / (max(abs(along.x), abs(along.y)) + 0.02) * 0.65;
    vec4 corners = along.x * along.y >= 0.0 ? aboveRight + belowLeft : belowRight + aboveLeft;
    pixel = (1.0 - reach.x) * (1.0 - reach.y) * middle + 0.5 * reach.x * (1.0 - reach.y) * (left + right) +
            0.5 * (1.0 - reach.x) * reach.y * (below + above) + 0.5 * reach.x * reach.y * corners;
})";

void AttachRenderbuffer(GLenum attachment, GLuint buffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void CheckFramebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw std::runtime_error("OpenGL ES 3 cannot draw a picture of this size");
}

}  // namespace

FrameTarget::FrameTarget(Gpu& gpu, glm::ivec2 size)
    : gpu_(gpu),
      size_(size),
      samples_(gpu.thrifty ? 0 : kSamples),
      spareColor_(MakeTexture(GL_RGBA8, size)),
      smoothing_(kCoverShader, kSmoothingShader) {
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    // Zero samples give ordinary storage, so the same call serves both ways. Colour and depth must
    // have the same count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, color_);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depth_);
    CheckFramebuffer();

    glBindFramebuffer(GL_FRAMEBUFFER, spare_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, spareColor_, 0);
    // Sharing the depth lets later drawing into the frame be tested against the meshes. With
    // multisampling it cannot be attached here, since its sample count differs from the texture's.
    if (samples_ == 0) AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depth_);
    CheckFramebuffer();
}

// Depth is left as it was; `BeginMeshes` clears that.
void FrameTarget::Clear(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameTarget::BeginMeshes(Color background) {
    // `EndMeshes` reads this later to choose between replacing and blending.
    meshesCoverFrame_ = background.a == 1;
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ == 0 ? spare_ : frame_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(background.r, background.g, background.b, background.a);
    // The spare texture still holds earlier meshes, so its colour is cleared whatever the
    // background. A multisampled frame under a clear background keeps its colour, because the
    // meshes are drawn right over it.
    glClear(GL_DEPTH_BUFFER_BIT | (samples_ == 0 || meshesCoverFrame_ ? GL_COLOR_BUFFER_BIT : 0));
}

void FrameTarget::EndMeshes() const {
    // With multisampling the meshes are already in the frame, which is still bound.
    if (samples_ != 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    SetEnabled(GL_BLEND, !meshesCoverFrame_);
    Smooth(spareColor_);
}

void FrameTarget::Smooth(GLuint meshes) const {
    // The triangle must reach every pixel within the scissor, whatever the meshes left in the
    // depth buffer. Both tests stay off afterwards, so later stages that need them must turn them
    // on.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    smoothing_.Use();
    glBindTexture(GL_TEXTURE_2D, meshes);
    glBindVertexArray(noVertices_);
    gpu_.DrawVertices(0, 3);
}

void FrameTarget::Finish() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    // A frame without multisampling can be read directly.
    if (samples_ == 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, spare_);
    // Multisampled pixels cannot be read as they are; this blit averages them into the spare
    // texture. Both rectangles must be equal for that.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, spare_);
}

}  // namespace fm
