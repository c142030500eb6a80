/*
 * Turns placed glyphs into pictures from the GlyphCache and adds them to the draw list. Letters
 * and Silhouette both go through Add, which chooses the size to rasterise and then scales the
 * picture back to the text's units. Sizes and shifts are rounded to a few steps so that many
 * glyphs share one cache entry.
 */
#include "engine/text/GlyphPainter.h"

#include "engine/text/GlyphCache.h"

namespace fm {
namespace {

// Font sizes in pixels.
constexpr float kSmallestSeen = 1.5f;
constexpr float kLargestRasterised = 256;
/// Below this, letters that each began on a whole pixel would look unevenly spaced.
constexpr float kFinelyPlacedBelow = 36;

constexpr float kPlacesInAPixel = 3;
constexpr float kSharpSizesInAPixel = 4;
constexpr float kFixedSizesInAnOctave = 3;

float RoundToPart(float value, float parts) {
    return std::round(value * parts) / parts;
}

float NextFixedSize(float pixels) {
    // Rounds up, so a picture is shrunk rather than enlarged, except beyond the cap: 33 and 40
    // pixels both give 2^(16/3), about 40.3.
    const float size = std::exp2(std::ceil(std::log2(pixels) * kFixedSizesInAnOctave) / kFixedSizesInAnOctave);
    return std::min(size, kLargestRasterised);
}

}  // namespace

GlyphPainter::GlyphPainter(DrawList& list, const Paint& paint, Vec2 origin, bool sharp)
    : list_(list),
      paint_(paint),
      color_(paint.color),
      origin_(origin),
      density_(list.PixelsPerUnit(paint.matrix)),
      sharp_(sharp) {}

void GlyphPainter::Letters(std::span<const PlacedGlyph> glyphs) {
    // Opaque here, because Add multiplies by the paint's own alpha.
    for (const PlacedGlyph& placed : glyphs) Add(placed, placed.color.value_or(color_.WithAlpha(1)), 0, {});
}

void GlyphPainter::Silhouette(std::span<const PlacedGlyph> glyphs, Color color, float spread, Vec2 offset) {
    for (const PlacedGlyph& placed : glyphs) Add(placed, color, spread, offset);
}

void GlyphPainter::Add(const PlacedGlyph& placed, Color color, float spread, Vec2 offset) {
    const float pixels = placed.size * density_;
    // Blank glyphs have no face. The negated comparison also turns away NaN, and a density of zero
    // never reaches the division below.
    if (!placed.glyph.face || !(pixels >= kSmallestSeen)) return;

    GlyphRequest request{placed.glyph.face, placed.glyph.index};
    Vec2 pen = placed.pen + offset;
    float unitsPerPixel = 1 / density_;
    if (sharp_ && pixels <= kLargestRasterised) {
        // With whole pixels between all pens, the list moves every glyph and outline onto the screen's grid alike.
        const float x = RoundToPart(pen.x * density_, pixels < kFinelyPlacedBelow ? kPlacesInAPixel : 1);
        // Rounded apart, so that the offset moves all glyphs by the same whole number of pixels:
        // 10.4 and 0.3 give 10, where their sum would give 11.
        const float y = std::round(placed.pen.y * density_) + std::round(offset.y * density_);
        request.size = RoundToPart(pixels, kSharpSizesInAPixel);
        // The subtraction leaves a rounding error that varies with x. Rounding again makes equal
        // thirds equal as cache keys.
        request.shift = RoundToPart(x - std::floor(x), kPlacesInAPixel);
        pen = Vec2(std::floor(x), y) * unitsPerPixel;
    } else {
        request.size = NextFixedSize(pixels);
        unitsPerPixel = placed.size / request.size;
    }
    request.spread = (spread + placed.thickening) * request.size;

    const auto& [picture, corner] = SystemOf<GlyphCache>().Get(request);
    const Vec2 low = origin_ + pen + corner * unitsPerPixel;
    paint_.color = color.WithAlpha(color.a * color_.a);
    list_.AddGlyph(paint_, picture, {low, low + Vec2(picture.width, picture.height) * unitsPerPixel});
}

}  // namespace fm
