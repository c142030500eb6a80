#include "host/render/FrameTarget.h"

#include <stdexcept>

namespace fm {
namespace {

constexpr int kSamples = 4;

constexpr std::string_view kCoverShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
})";

// Finds the direction of an edge from the four diagonal neighbours, and blurs along it.
constexpr std::string_view kSmoothingShader = R"(
uniform sampler2D meshes;
uniform vec2 texel;
out vec4 pixel;

float Brightness(vec2 uv) {
    return dot(textureLod(meshes, uv, 0.0).rgb, vec3(0.35, 0.5, 0.15));
}

void main() {
    vec2 uv = gl_FragCoord.xy * texel;
    float rising = Brightness(uv + 0.5 * texel) - Brightness(uv - 0.5 * texel);
    float falling = Brightness(uv + vec2(0.5, -0.5) * texel) - Brightness(uv + vec2(-0.5, 0.5) * texel);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 reach = along / (max(abs(along.x), abs(along.y)) + 0.02) * 0.65 * texel;
    pixel = 0.5 * (textureLod(meshes, uv + reach, 0.0) + textureLod(meshes, uv - reach, 0.0));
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
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, size.x, size.y);

    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    AttachRenderbuffer(GL_COLOR_ATTACHMENT0, color_);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depth_);
    CheckFramebuffer();

    glBindFramebuffer(GL_FRAMEBUFFER, spare_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, spareColor_, 0);
    if (samples_ == 0) AttachRenderbuffer(GL_DEPTH_ATTACHMENT, depth_);
    CheckFramebuffer();
}

void FrameTarget::Clear(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameTarget::BeginMeshes(Color background) {
    meshesCoverFrame_ = background.a == 1;
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ == 0 ? spare_ : frame_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (samples_ == 0 || meshesCoverFrame_ ? GL_COLOR_BUFFER_BIT : 0));
}

void FrameTarget::EndMeshes() const {
    if (samples_ != 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    SetEnabled(GL_BLEND, !meshesCoverFrame_);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    smoothing_.Use();
    smoothing_.Set("texel", 1.0f / Vec2(size_));
    glBindTexture(GL_TEXTURE_2D, spareColor_);
    glBindVertexArray(noVertices_);
    gpu_.DrawVertices(0, 3);
}

void FrameTarget::Finish() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
    if (samples_ == 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, spare_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, spare_);
}

}  // namespace fm
