#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawPass.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"

namespace fm {

/// How a flat shape is coloured and where its plane lies. Shapes are seen from both sides.
struct Paint {
    /// From the shape's own x and y to the world; usually the node's world matrix.
    Mat4 matrix;
    /// Null for plain colour.
    Sprite sprite;
    Color color;
    bool grey = false;
    /// A hole with a soft edge, in the shape's own units: every point within `holeRadius` of the upright rectangle
    /// that reaches `holeHalfSize` each way from `holeCenter`. Round without a half size; a radius of 0 cuts none.
    Vec2 holeCenter;
    float holeRadius = 0;
    Vec2 holeHalfSize;
};

/// Everything that one frame shows. Drawables add to it in the same way in the world and in the UI; what cannot be
/// seen is dropped. Meshes, sprites and glyphs that are added must live until the engine runs again.
class DrawList {
public:
    void AddMesh(const MeshInstance& instance);

    /// The whole picture, stretched over `rect`.
    void AddSprite(const Paint& paint, const Rect& rect);
    /// The same, but its borders keep their size times `borderScale`, and shrink only where they do not fit.
    void AddSlicedSprite(const Paint& paint, const Rect& rect, float borderScale = 1);
    /// The picture repeated in tiles of `tileSize`. `offset` scrolls it, in tiles, and may grow without limit.
    void AddTiledSprite(const Paint& paint, const Rect& rect, Vec2 tileSize, Vec2 offset);
    /// The piece within `corners` of the picture stretched over `rect`. Repeat a corner for a triangle.
    void AddSpritePiece(const Paint& paint, const Rect& rect, const std::array<Vec2, 4>& corners);
    /// In the paint's colour. A glyph that comes out at its own size is moved onto whole pixels.
    void AddGlyph(const Paint& paint, const GlyphPicture& glyph, const Rect& rect);

    // For `Drawable::PrepareDraw`: each holds for the node and all below it.
    void MultiplyAlpha(float alpha) { scope_.alpha *= alpha; }
    /// Hides what is outside the upright screen rectangle round `rect`. Meshes in the world are not clipped.
    void ClipTo(const Mat4& matrix, const Rect& rect);
    /// For flat shapes in the world: a greater order is drawn later, and those on top are hidden by no mesh.
    void SetOrder(int order, bool onTop);

    // The camera that is drawing.
    bool IsOverlay() const { return passes_[current_].overlay; }
    Quat CameraRotation() const { return passes_[current_].cameraRotation; }
    /// How many screen pixels one unit of `matrix` covers.
    float PixelsPerUnit(const Mat4& matrix) const;
    /// Whether something within these world bounds, or its shadow, may show. Use it to skip posing what moves; add
    /// what stands still regardless, so that it stays merged.
    bool IsVisible(const Bounds& bounds) const;
    bool IsVisible(const Mat4& matrix, const Rect& rect) const;

    // For the renderer.
    const std::vector<DrawPass>& Passes() const { return passes_; }
    const Light& GetLight() const { return light_; }
    Vec2 ScreenSize() const { return screenSize_; }
    /// The game's time, which moves the water.
    double Seconds() const { return seconds_; }

private:
    friend class DrawListBuilder;

    /// What a group of the list passes on to everything inside it.
    struct Scope {
        float alpha = 1;
        Rect clip;
        int order = 0;
        bool onTop = false;
    };

    /// A quad with all but its corners filled in. `pictureSize` is what the whole picture would cover.
    ScreenQuad StartQuad(const Paint& paint, Vec2 pictureSize) const;
    void AddRect(ScreenQuad& quad, const Mat4& toScreen, const Rect& rect, const Rect& uvs);
    void AddIfVisible(const ScreenQuad& quad);
    Mat4 ToScreen(const Mat4& matrix) const { return passes_[current_].worldToScreen * matrix; }

    std::vector<DrawPass> passes_;
    std::size_t current_ = 0;
    Scope scope_;
    Light light_;
    Vec2 screenSize_;
    double seconds_ = 0;
};

/// Asks every drawable that a camera sees. The list holds until the engine runs again or this is called again.
const DrawList& BuildDrawList();

}  // namespace fm
