/*
 * Turns shapes and meshes into entries of the current pass. A flat shape starts in StartQuad,
 * which fills in paint and scope; its corners are then placed in screen pixels, and AddIfVisible
 * keeps the quad or drops it. Meshes take their own path through AddMesh. The scope's alpha, clip
 * and order apply to what is added after they are set, and DrawListBuilder must have chosen the
 * current pass before anything is added.
 */
#include "engine/render/DrawList.h"

#include "engine/render/GlyphPicture.h"
#include "engine/render/Mesh.h"

namespace fm {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

std::array<Vec3, 4> Place(const Mat4& toScreen, const std::array<Vec2, 4>& corners) {
    std::array<Vec3, 4> placed;
    for (int i = 0; i < 4; ++i) placed[i] = TransformPoint(toScreen, Vec3(corners[i], 0));
    return placed;
}

Rect RectAround(const std::array<Vec3, 4>& corners) {
    Rect around{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners)
        around = {glm::min(around.min, Vec2(corner)), glm::max(around.max, Vec2(corner))};
    return around;
}

// Measures the first two columns without their z, so a plane turned away counts fewer pixels: at
// 60 degrees about its y axis, half as many along x.
Vec2 PixelsPerAxis(const Mat4& toScreen) {
    return {glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))};
}

/// The four edges of the three slices along one axis, on the shape and in the picture.
struct Slices {
    // The scale moves the edges on the shape but not in the picture. From 0 to 100 with borders 10
    // and 20, a picture size of 40 and a scale of 1, the places are 0, 10, 80, 100 and the uvs 0,
    // 0.25, 0.5, 1.
    Slices(float from, float to, float low, float high, float pictureSize, float scale)
        : places{from, from + low * scale, to - high * scale, to},
          uvs{0, low / pictureSize, 1 - high / pictureSize, 1} {}

    std::array<float, 4> places;
    std::array<float, 4> uvs;
};

}  // namespace

void DrawList::AddMesh(const MeshInstance& instance) {
    if (!instance.mesh || instance.mesh->IsEmpty()) return;
    MeshInstance added = instance;
    added.tint.a *= scope_.alpha;
    if (added.tint.a < kInvisibleAlpha) return;

    DrawPass& pass = passes_[current_];
    // The renderer culls scenery itself, and would take what is missing from the list to be gone.
    const bool mayBeScenery = !pass.overlay && !added.moving;
    if (!mayBeScenery && !IsVisible(added.mesh->GetBounds().Transformed(added.matrix))) return;
    if (pass.overlay) {
        // The count of quads so far fixes the mesh's place among them, so the quads of an overlay
        // must keep their order.
        pass.overlayMeshes.push_back({added, scope_.clip, pass.quads.size()});
    } else {
        pass.meshes.push_back(added);
    }
}

void DrawList::AddSprite(const Paint& paint, const Rect& rect) {
    if (rect.IsEmpty()) return;
    ScreenQuad quad = StartQuad(paint, rect.Size());
    AddRect(quad, ToScreen(paint.matrix), rect, kWholePicture);
}

void DrawList::AddSlicedSprite(const Paint& paint, const Rect& rect, float borderScale) {
    if (!paint.sprite.IsSliced()) return AddSprite(paint, rect);
    if (rect.IsEmpty()) return;
    const Vec2 native = paint.sprite.Size();
    const auto [left, top, right, bottom] = paint.sprite.Borders();
    // Both axes shrink together, so that round corners stay round.
    float scale = borderScale;
    // Borders of 30 and 30 on a width of 40 limit the scale to 2/3. The check avoids dividing by
    // zero on an axis without borders.
    if (left + right > 0) scale = std::min(scale, rect.Size().x / (left + right));
    if (top + bottom > 0) scale = std::min(scale, rect.Size().y / (top + bottom));
    const Slices across(rect.min.x, rect.max.x, left, right, native.x, scale);
    // Y goes up, so the bottom border is the low one here.
    const Slices up(rect.min.y, rect.max.y, bottom, top, native.y, scale);

    ScreenQuad quad = StartQuad(paint, native * scale);
    const Mat4 toScreen = ToScreen(paint.matrix);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddRect(quad, toScreen, {{across.places[x], up.places[y]}, {across.places[x + 1], up.places[y + 1]}},
                    {{across.uvs[x], up.uvs[y]}, {across.uvs[x + 1], up.uvs[y + 1]}});
        }
    }
}

void DrawList::AddTiledSprite(const Paint& paint, const Rect& rect, Vec2 tileSize, Vec2 offset) {
    constexpr float kMostTilesAcross = 100;
    if (rect.IsEmpty() || tileSize.x <= 0 || tileSize.y <= 0) return;
    // Tiles grow to at least a hundredth of the rect, which bounds the number of quads for a tiny
    // tile size.
    tileSize = glm::max(tileSize, rect.Size() / kMostTilesAcross);
    ScreenQuad quad = StartQuad(paint, tileSize);
    const Mat4 toScreen = ToScreen(paint.matrix);
    // Only the fraction of the offset counts. With an offset of 2.25, tiles of 10 and a rect from
    // 0 to 20, the first tile starts at -2.5, three are needed, and the first shows uvs from 0.25
    // to 1.
    const Vec2 first = rect.min - glm::fract(offset) * tileSize;
    const glm::ivec2 count(glm::ceil((rect.max - first) / tileSize));
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Rect tile{first + Vec2(x, y) * tileSize, first + Vec2(x + 1, y + 1) * tileSize};
            const Rect shown = tile.Intersect(rect);
            AddRect(quad, toScreen, shown, {(shown.min - tile.min) / tileSize, (shown.max - tile.min) / tileSize});
        }
    }
}

void DrawList::AddSpritePiece(const Paint& paint, const Rect& rect, const std::array<Vec2, 4>& corners) {
    if (rect.IsEmpty()) return;
    ScreenQuad quad = StartQuad(paint, rect.Size());
    quad.corners = Place(ToScreen(paint.matrix), corners);
    for (int i = 0; i < 4; ++i) quad.uvs[i] = (corners[i] - rect.min) / rect.Size();
    AddIfVisible(quad);
}

void DrawList::AddGlyph(const Paint& paint, const GlyphPicture& glyph, const Rect& rect) {
    if (glyph.coverage.empty()) return;
    ScreenQuad quad = StartQuad(paint, rect.Size());
    quad.sprite = nullptr;
    quad.glyph = &glyph;
    // Filtering spreads the glyph by half a pixel of its own.
    const Vec2 size(glyph.width, glyph.height);
    // A glyph 10 pixels wide gains 0.05 of its width on each side, and its uvs run from -0.05 to
    // 1.05 to match.
    const Vec2 spread = 0.5f / size;
    quad.corners =
        Place(ToScreen(paint.matrix), CornersOf({rect.min - rect.Size() * spread, rect.max + rect.Size() * spread}));
    quad.uvs = CornersOf({-spread, 1.0f + spread});

    constexpr float kSameSize = 0.05f;
    // The diagonal is compared with its signs, so a glyph that is turned, mirrored or noticeably
    // scaled is not moved. The added 1 is the spread of half a pixel on both sides.
    if (IsOverlay() && glm::distance(Vec2(quad.corners[2] - quad.corners[0]), size + 1.0f) < kSameSize) {
        // Steps back in over the spread, so that the glyph's own corner lands on a whole pixel:
        // 10.2 becomes 10.7, and the quad moves by 0.3.
        const Vec2 corner = Vec2(quad.corners[0]) + 0.5f;
        // The nudge keeps a row of glyphs that lies just between two pixels from rounding both ways.
        const Vec3 shift(glm::round(corner + 0.01f) - corner, 0);
        for (Vec3& point : quad.corners) point += shift;
    }
    AddIfVisible(quad);
}

void DrawList::ClipTo(const Mat4& matrix, const Rect& rect) {
    // Intersecting lets a nested clip narrow the outer one but never widen it.
    scope_.clip = scope_.clip.Intersect(RectAround(Place(ToScreen(matrix), CornersOf(rect))));
}

void DrawList::SetOrder(int order, bool onTop) {
    scope_.order = order;
    scope_.onTop = onTop;
}

float DrawList::PixelsPerUnit(const Mat4& matrix) const {
    const Vec2 pixels = PixelsPerAxis(ToScreen(matrix));
    return std::max(pixels.x, pixels.y);
}

bool DrawList::IsVisible(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    Bounds reach = bounds;
    if (!IsOverlay()) {
        // Follows the sunlight until it has fallen by the height of the bounds: direction (0.6,
        // -0.8, 0) and height 4 give (3, -4, 0). This needs a direction that points down.
        const Vec3 shadow = light_.sunDirection * (bounds.Size().y / -light_.sunDirection.y);
        reach.Include(Bounds{bounds.min + Flat(shadow), bounds.max + Flat(shadow)});
    }
    const Bounds onScreen = reach.Transformed(passes_[current_].worldToScreen);
    const Rect shown = scope_.clip.Intersect({Vec2(onScreen.min), Vec2(onScreen.max)});
    return !shown.IsEmpty();
}

bool DrawList::IsVisible(const Mat4& matrix, const Rect& rect) const {
    return !scope_.clip.Intersect(RectAround(Place(ToScreen(matrix), CornersOf(rect)))).IsEmpty();
}

ScreenQuad DrawList::StartQuad(const Paint& paint, Vec2 pictureSize) const {
    ScreenQuad quad;
    quad.sprite = paint.sprite.Source();
    quad.color = paint.color.WithAlpha(paint.color.a * scope_.alpha);
    quad.grey = paint.grey;
    quad.clip = scope_.clip;
    quad.order = scope_.order;
    quad.onTop = scope_.onTop;
    if (paint.sprite) {
        // A sprite 64 wide whose whole picture covers 128 units at one pixel each gets a density
        // of 2.
        const Vec2 density = PixelsPerAxis(ToScreen(paint.matrix)) * pictureSize / paint.sprite.Size();
        quad.density = std::max(density.x, density.y);
    }
    if (paint.holeRadius > 0) {
        const Vec3 center = TransformPoint(ToScreen(paint.matrix), Vec3(paint.holeCenter, 0));
        const float pixels = PixelsPerUnit(paint.matrix);
        quad.hole = {Vec2(center), paint.holeRadius * pixels};
        quad.holeHalf = paint.holeHalfSize * pixels;
    }
    return quad;
}

void DrawList::AddRect(ScreenQuad& quad, const Mat4& toScreen, const Rect& rect, const Rect& uvs) {
    if (rect.IsEmpty()) return;
    quad.corners = Place(toScreen, CornersOf(rect));
    quad.uvs = CornersOf(uvs);
    AddIfVisible(quad);
}

void DrawList::AddIfVisible(const ScreenQuad& quad) {
    if (quad.color.a < kInvisibleAlpha || quad.clip.Intersect(RectAround(quad.corners)).IsEmpty()) return;
    passes_[current_].quads.push_back(quad);
}

}  // namespace fm
