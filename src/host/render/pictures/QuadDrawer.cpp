/*
 * Draws screen quads from an atlas with as few calls as their order allows. A frame first prepares
 * its quads, so that their pictures are in the atlas, and then draws them: each quad is looked up
 * there, given a shader and a colour, and added to the last batch if it shares that batch's state.
 * The corners of all batches are streamed into one buffer before the first call. Colours are
 * premultiplied by alpha, in the vertices as well as in the shaders.
 */
#include "host/render/pictures/QuadDrawer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/gtc/packing.hpp>

#include "engine/render/SpriteSource.h"

namespace fm {
namespace {

// The clamp keeps quads whose depth lies outside the range from being cut away, as long as w is 1.
// The colour is flat because a quad's corners all carry the same one.
constexpr std::string_view kVertexShader = R"(
uniform mat4 screenToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;

void main() {
    gl_Position = screenToClip * vec4(position, 1.0);
    gl_Position.z = clamp(gl_Position.z, -1.0, 1.0);
    uv = cornerUv;
    color = cornerColor;
})";

// `hole` holds a centre in window pixels and a radius, and `holeHalf` the half size of a rectangle
// from which the radius is measured; at zero the hole is a circle. With a radius of 100 the quad
// is invisible up to a reach of 93 and whole from 100 on.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
uniform vec3 hole;
uniform vec2 holeHalf;
in vec2 uv;
flat in vec4 color;
out vec4 pixel;

void main() {
    pixel = color;
#ifndef PLAIN
    pixel *= texture(atlas, uv);
#endif
#ifdef HOLED
    float reach = length(max(abs(gl_FragCoord.xy - hole.xy) - holeHalf, 0.0));
    pixel *= smoothstep(hole.z * 0.94 - 1.0, hole.z, reach);
#endif
})";

std::uint32_t VertexColorOf(const ScreenQuad& quad) {
    Vec3 color(quad.color.r, quad.color.g, quad.color.b);
    if (quad.grey) color = Vec3(GreyOf(color));
    const float alpha = Clamp01(quad.color.a);
    return Color{color.r * alpha, color.g * alpha, color.b * alpha, alpha}.Pack();
}

/// Whether the quad shows only the middle of its sliced sprite, between the borders.
bool IsWithinBorders(const ScreenQuad& quad) {
    // Needs a quad with a sprite. For a sprite 100 wide with borders of 20 on the left and 30 on
    // the right, u must lie from 0.2 to 0.7.
    const SpriteSource& sprite = *quad.sprite;
    const Vec2 from = Vec2(sprite.borders.left, sprite.borders.bottom) / sprite.size;
    const Vec2 to = Vec2(1) - Vec2(sprite.borders.right, sprite.borders.top) / sprite.size;
    return std::ranges::all_of(
        quad.uvs, [&](Vec2 uv) { return uv.x >= from.x && uv.y >= from.y && uv.x <= to.x && uv.y <= to.y; });
}

}  // namespace

QuadDrawer::QuadDrawer(Gpu& gpu)
    : gpu_(gpu),
      plain_(kVertexShader, kFragmentShader, "#define PLAIN"),
      textured_(kVertexShader, kFragmentShader),
      holed_(kVertexShader, kFragmentShader, "#define HOLED") {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void QuadDrawer::Prepare(std::span<const ScreenQuad> quads) {
    for (const ScreenQuad& quad : quads) atlas_.Prepare(quad);
}

void QuadDrawer::Draw(std::span<const ScreenQuad> quads, const Mat4& screenToClip, bool behindMeshes) {
    if (quads.empty()) return;
    vertices_.clear();
    batches_.clear();
    for (const ScreenQuad& quad : quads) Add(quad);

    glBindVertexArray(array_);
    Stream(GL_ARRAY_BUFFER, buffer_, vertices_);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // Quads may be tested against the meshes' depth but leave none of their own, so they cover
    // each other by order alone.
    glDepthMask(false);
    for (const auto& [state, first, count] : batches_) {
        state.program->Use();
        state.program->Set("screenToClip", screenToClip);
        state.program->Set("hole", state.hole);
        state.program->Set("holeHalf", state.holeHalf);
        glBindTexture(GL_TEXTURE_2D, state.texture);
        SetScissor(state.clip);
        SetEnabled(GL_DEPTH_TEST, behindMeshes && !state.onTop);
        gpu_.DrawVertices(first, count);
    }
    // Both would also restrict a later `glClear`: the scissor its area, the mask its clearing of
    // depth.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
}

void QuadDrawer::Add(const ScreenQuad& quad) {
    const AtlasRegion region = atlas_.Find(quad);
    const auto [program, color] = ProgramFor(quad, region);
    const State state{program, region.texture, quad.clip, quad.hole, quad.holeHalf, quad.onTop};
    // Just the last batch is compared, since joining an earlier one would draw the quad beneath
    // those in between. States A, A, B, A make three batches, the first with 12 vertices.
    if (batches_.empty() || batches_.back().state != state) {
        batches_.push_back({state, static_cast<int>(vertices_.size()), 0});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back({quad.corners[corner], region.origin + region.extent * quad.uvs[corner], color});
        ++batches_.back().count;
    }
}

void QuadDrawer::WarmUp(const Mat4& screenToClip) {
    // A small picture, a large plain shape and a hole: one quad for each shader.
    constexpr float kLarge = 400;
    // None of the three has a sprite, so size and hole choose the shader: an area of 1 is
    // textured, 400 * 400 = 160,000 is plain, and a hole's radius above 0 comes before either.
    ScreenQuad picture;
    picture.corners = {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)};
    picture.color = kWhite;
    picture.clip = {Vec2(0), Vec2(kLarge)};
    ScreenQuad large = picture;
    for (Vec3& corner : large.corners) corner *= kLarge;
    ScreenQuad holed = picture;
    holed.hole = Vec3(0, 0, 1);
    const std::array quads{picture, large, holed};
    BeginFrame(false);
    Prepare(quads);
    FinishPreparing();
    for (const bool behindMeshes : {true, false}) Draw(quads, screenToClip, behindMeshes);
    atlas_.Clear();
}

std::pair<const GlProgram*, std::uint32_t> QuadDrawer::ProgramFor(const ScreenQuad& quad,
                                                                  const AtlasRegion& region) const {
    const std::uint32_t color = VertexColorOf(quad);
    if (quad.hole.z > 0) return {&holed_, color};
    // A large plain shape, such as a backdrop, or the plain middle of a large panel, is worth a call of its own that
    // reads no texture.
    constexpr float kLargeArea = 40'000;
    // The product of two neighbouring sides, so 200 by 200 is exactly the limit and still
    // textured. Smaller shapes keep the textured shader, with which they can join their
    // neighbours' batch.
    const float area = Distance(quad.corners[0], quad.corners[1]) * Distance(quad.corners[1], quad.corners[2]);
    if (quad.glyph || area <= kLargeArea) return {&textured_, color};
    if (!quad.sprite) return {&plain_, color};
    if (!region.plainMiddle || !IsWithinBorders(quad)) return {&textured_, color};
    // Forms once the product that the textured shader would form for each pixel.
    return {&plain_, glm::packUnorm4x8(glm::unpackUnorm4x8(color) * glm::unpackUnorm4x8(*region.plainMiddle))};
}

}  // namespace fm
