/*
 * Looks up glyphs and their advances in one FreeType face and draws single glyphs as coverage
 * pictures. Rasterise sets the size, loads the outline, thickens it if asked and renders it, and
 * Copy takes the pixels out of FreeType's memory. The face keeps its size and its loaded glyph
 * between calls, so each drawing sets both before it reads them.
 */
#include "engine/text/Typeface.h"

#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/text/GlyphCache.h"

namespace fm {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph by its outer border, which lies `pixels` further out. Without a stroker the
// glyph stays as it was.
void Spread(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

RasterGlyph Copy(const FT_BitmapGlyphRec& drawn) {
    const FT_Bitmap& bitmap = drawn.bitmap;
    GlyphPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < picture.height; ++row) {
        // Rows can be padded, so they start `pitch` bytes apart while only `width` bytes are
        // copied.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
    }
    // FreeType gives the top edge, counted upwards from the baseline. With a top of 20 and 24
    // rows, the lower edge is at -4.
    const Vec2 corner(drawn.left, drawn.top - picture.height);
    return {std::move(picture), corner};
}

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(FT_Library library, const std::string& file, int faceIndex) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), faceIndex, &face) != 0) return nullptr;
    // The new object owns the face before the check, so a face without outlines is closed on
    // return.
    auto typeface = std::make_unique<Typeface>(face);
    return FT_IS_SCALABLE(face) ? std::move(typeface) : nullptr;
}

Typeface::~Typeface() {
    FT_Done_Face(face_);
}

bool Typeface::Has(char32_t code) const {
    return FT_Get_Char_Index(face_, code) != 0;
}

Glyph Typeface::GlyphOf(char32_t code) {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and do not depend on the size last set: 1024 units of
    // 2048 give 0.5.
    FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, static_cast<float>(advance) / face_->units_per_EM};
}

RasterGlyph Typeface::Rasterise(const GlyphRequest& request) {
    // Unhinted shapes scale evenly, so one layout serves every density.
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face_, 0, ToSixtyFourths(request.size), 0, 0) != 0 ||
        FT_Load_Glyph(face_, request.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    if (request.spread > 0) Spread(glyph, request.spread);

    RasterGlyph raster;
    FT_Vector pen{ToSixtyFourths(request.shift), 0};
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true) == 0) {
        raster = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // `glyph` is now the bitmap, or still the outline if rendering failed; either way one release
    // is due.
    FT_Done_Glyph(glyph);
    return raster;
}

}  // namespace fm
