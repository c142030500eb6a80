#include "host/render/world/ShadowMap.h"

#include <algorithm>
#include <utility>

#include "host/render/world/MeshShaders.h"

namespace fm {
namespace {

/// About so many texels lie along the screen's height. Being coarser than the pixels is what softens the shadows.
constexpr float kTexelsUpTheScreen = 480;
constexpr int kMarginTexels = 96;
/// How far beyond the map, as a share of its size, the scenery is kept merged for the shadows that come next.
constexpr float kMergedAhead = 0.25f;
constexpr int kLargestSide = 2048;
constexpr float kLowest = -2;
constexpr float kHighest = 8;

/// When thrifty, a loose mesh smaller than so many texels casts only the outline of its bounds.
constexpr float kOutlinedBelow = 22;

Mat4 AreaToClip(const Rect& area) {
    const Vec3 scale = 2.0f / Vec3(area.Size(), kLowest - kHighest);
    return Compose(-1.0f - Vec3(area.min, kHighest) * scale, Quat(), scale);
}

}  // namespace

ShadowMap::Target::Target(glm::ivec2 size) : texture(MakeTexture(GL_DEPTH_COMPONENT16, size)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ShadowMap::ShadowMap(Gpu& gpu)
    : gpu_(gpu),
      merged_(kCasterVertexShader, kCasterFragmentShader),
      instanced_(kCasterVertexShader, kCasterFragmentShader, "#define INSTANCED") {
    glBindVertexArray(outlineArray_);
    glBindBuffer(GL_ARRAY_BUFFER, outlineBuffer_);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
}

void ShadowMap::Update(const WorldView& view, Scenery& scenery, std::span<const MeshInstance* const> loose,
                       Instancer& instancer) {
    glDisable(GL_SCISSOR_TEST);
    const Rect oldArea = area_;
    std::vector<Rect> stale = Follow(view);
    AddStale(stale, scenery.ChangedShadows().Intersect(area_));
    if (!stale.empty() || area_ != oldArea) ++stillVersion_;
    glViewport(0, 0, size_.x, size_.y);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    std::vector<Rect> drawn;
    for (const Rect& area : stale) {
        if (!area.IsEmpty()) drawn.push_back({area.min - 2 * texel_, area.max + 2 * texel_});
    }
    DrawScenery(scenery, drawn);
    scenery.MergeAhead(area_, std::max(area_.Size().x, area_.Size().y) * kMergedAhead);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current_->framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    DrawLoose(view, loose, instancer);
}

Mat4 ShadowMap::ToMap() const {
    return Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * shadowToClip_;
}

Mat4 ShadowMap::WorldToMap() const {
    return ToMap() * axes_.toShadow;
}

void ShadowMap::Apply(const GlProgram& program, bool withLoose) const {
    glBindTexture(GL_TEXTURE_2D, Texture(withLoose));
    program.Set("worldToShadowMap", WorldToMap());
    program.Set("shadowTexel", 1.0f / Vec2(size_));
    program.Set("shadowOffset", LookOff());
}

std::vector<Rect> ShadowMap::Follow(const WorldView& view) {
    // Texels come in steps of size and lie on a fixed grid, so that shadows do not shimmer as the camera moves.
    const Vec2 needed = view.shaded.Size();
    const float finest = std::max(view.seen.Size().y / kTexelsUpTheScreen,
                                  std::max(needed.x, needed.y) / (kLargestSide - 3 * kMarginTexels));
    const float texel = std::exp2(std::ceil(std::log2(finest) * 3) / 3);
    if (texel == texel_ && view.axes == axes_ && area_.Contains(view.shaded.min) && area_.Contains(view.shaded.max)) {
        return {};
    }

    constexpr int kSizeStep = 64;
    const glm::ivec2 size = (glm::ivec2(needed / texel) + 2 * kMarginTexels) / kSizeStep * kSizeStep + kSizeStep;
    const bool keepsScale = size == size_ && texel == texel_ && view.axes == axes_;
    if (size != size_) {
        still_.emplace(size);
        current_.emplace(size);
    }
    size_ = size;
    texel_ = texel;
    axes_ = view.axes;
    const glm::ivec2 oldCorner = corner_;
    corner_ = glm::ivec2(glm::floor(view.shaded.Center() / texel)) - size / 2;
    area_ = {Vec2(corner_) * texel, Vec2(corner_ + size) * texel};
    shadowToClip_ = AreaToClip(area_);
    if (keepsScale) return Scroll(oldCorner);
    return {area_};
}

std::vector<Rect> ShadowMap::Scroll(glm::ivec2 oldCorner) {
    // Texels of the two maps that are inside both, the ring of clear texels round each left out.
    const glm::ivec2 shift = corner_ - oldCorner;
    const glm::ivec2 from = glm::max(glm::ivec2(1), 1 - shift);
    const glm::ivec2 to = glm::min(size_ - 1, size_ - 1 - shift);
    if (glm::any(glm::lessThanEqual(to, from))) return {area_};

    glBindFramebuffer(GL_FRAMEBUFFER, current_->framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, current_->framebuffer);
    glBlitFramebuffer(from.x + shift.x, from.y + shift.y, to.x + shift.x, to.y + shift.y, from.x, from.y, to.x, to.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    std::swap(still_, current_);

    // What lies beside the kept part: strips the height of the map, then strips the width of the kept part. Where the
    // kept part reaches the clear ring there is nothing to draw.
    std::vector<Rect> stale;
    const auto add = [&](glm::ivec2 min, glm::ivec2 max, bool needed) {
        if (needed) stale.push_back({area_.min + Vec2(min) * texel_, area_.min + Vec2(max) * texel_});
    };
    add({0, 0}, {from.x, size_.y}, from.x > 1);
    add({to.x, 0}, size_, to.x < size_.x - 1);
    add({from.x, 0}, {to.x, from.y}, from.y > 1);
    add({from.x, to.y}, {to.x, size_.y}, to.y < size_.y - 1);
    return stale;
}

void ShadowMap::AddStale(std::vector<Rect>& stale, const Rect& area) {
    if (area.IsEmpty()) return;
    // A new scene changes all the scenery on the frame that draws the whole map anyway; drawing it twice would cost a
    // call for each cell.
    const auto covers = [&](const Rect& other) { return other.Contains(area.min) && other.Contains(area.max); };
    if (std::ranges::none_of(stale, covers)) stale.push_back(area);
}

void ShadowMap::DrawScenery(Scenery& scenery, std::span<const Rect> areas) {
    if (areas.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, still_->framebuffer);
    Rect around = kNoRect;
    for (const Rect& area : areas) {
        ScissorTo(area);
        glClear(GL_DEPTH_BUFFER_BIT);
        around = Join(around, area);
    }
    // The strips that come in as the map moves are drawn together, each cell once for all of them. Where that draws
    // over the kept part, it writes the heights that are there already.
    ScissorTo(around);
    merged_.Use();
    merged_.Set("worldToClip", shadowToClip_ * axes_.toShadow);
    scenery.Draw(gpu_, MeshLayer::Casters, areas);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::DrawLoose(const WorldView& view, std::span<const MeshInstance* const> loose, Instancer& instancer) {
    std::vector<const MeshInstance*> exact;
    outlines_.clear();
    looseShadows_.clear();
    for (const MeshInstance* instance : loose) {
        if (!instance->castsShadow || instance->tint.a < 1) continue;
        const Mat4 toShadow = axes_.toShadow * instance->matrix;
        const Rect rect = RectAround(instance->mesh->GetBounds(), toShadow);
        if (!Overlap(rect, view.shaded)) continue;
        looseShadows_.push_back(instance->mesh->GetBounds().Transformed(ToMap() * toShadow));
        if (!gpu_.thrifty || std::max(rect.Size().x, rect.Size().y) > kOutlinedBelow * texel_) {
            exact.push_back(instance);
        } else if (CastsShadow(*instance->mesh, 0)) {
            AddOutline(*instance, toShadow);
        }
    }

    ScissorTo(area_);
    batch_.Load(exact, true);
    instanced_.Use();
    instanced_.Set("worldToClip", shadowToClip_ * axes_.toShadow);
    instancer.Load(exact);
    instancer.Draw(MeshLayer::Casters);

    merged_.Use();
    merged_.Set("worldToClip", shadowToClip_ * axes_.toShadow);
    batch_.Draw(gpu_, MeshLayer::Casters);
    merged_.Set("worldToClip", shadowToClip_);
    glBindVertexArray(outlineArray_);
    Stream(GL_ARRAY_BUFFER, outlineBuffer_, outlines_);
    glDisable(GL_CULL_FACE);
    gpu_.DrawVertices(0, static_cast<int>(outlines_.size()));
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::AddOutline(const MeshInstance& instance, const Mat4& toShadow) {
    constexpr float kRounding = 0.8f;
    const Bounds& bounds = instance.mesh->GetBounds();
    Vec3 center = TransformPoint(toShadow, bounds.Center());
    std::array<Vec3, 3> axes;
    for (int i = 0; i < 3; ++i) {
        const Vec3 half = Vec3(toShadow[i]) * (bounds.Size()[i] / 2);
        // The outline lies level with the mesh's underside, so that it does not shade the mesh itself.
        center.z -= std::abs(half.z);
        axes[i] = Vec3(Vec2(half) * (half.y < 0 ? -kRounding : kRounding), 0);
    }
    center.z += texel_;

    // A box's shadow is a hexagon whose sides are its three axes, in the order of their slopes.
    std::ranges::sort(axes, {}, [](Vec3 axis) { return axis.x / (std::abs(axis.x) + axis.y + 1e-9f); });
    const auto& [a, b, c] = axes;
    const std::array<Vec3, 6> corners{-a - b - c, a - b - c, a + b - c, a + b + c, -a + b + c, -a - b + c};
    for (const int corner : {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}) outlines_.push_back(center + corners[corner]);
}

void ShadowMap::ScissorTo(const Rect& area) const {
    // The outermost texels stay clear, so that what lies beyond the map is in the sun.
    const Rect inside{Vec2(1), Vec2(size_ - 1)};
    glEnable(GL_SCISSOR_TEST);
    SetScissor(inside.Intersect({(area.min - area_.min) / texel_, (area.max - area_.min) / texel_}));
}

}  // namespace fm
