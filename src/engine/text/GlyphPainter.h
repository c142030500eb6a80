#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace fm {

/// Adds the glyphs of one text to a draw list, rasterised for the size at which they are seen.
class GlyphPainter {
public:
    /// `origin` is the lower left corner of the text's box. `sharp` glyphs match the screen pixel for pixel. Others
    /// come from a few fixed sizes, which spares a text that grows or shrinks new pictures in every frame.
    GlyphPainter(DrawList& list, const Paint& paint, Vec2 origin, bool sharp);

    /// In the paint's colour, or the one that a tag has given.
    void Letters(std::span<const PlacedGlyph> glyphs);
    /// All in one colour, grown by a share of their size and moved by `offset`.
    void Silhouette(std::span<const PlacedGlyph> glyphs, Color color, float spread, Vec2 offset);

private:
    void Add(const PlacedGlyph& placed, Color color, float spread, Vec2 offset);

    DrawList& list_;
    Paint paint_;
    const Color color_;
    const Vec2 origin_;
    /// Pixels for each unit of the text.
    const float density_;
    const bool sharp_;
};

}  // namespace fm
