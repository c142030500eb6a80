#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace fm {

class Typeface;
struct GlyphRequest;
struct RasterGlyph;

/// One shape of a typeface. Without a face it is blank.
struct Glyph {
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    /// How far it moves the pen, as a share of the font size.
    float advance = 0;
};

/// One face of an open font file.
class Typeface {
public:
    /// Null if the file cannot be read or holds no outlines.
    static std::unique_ptr<Typeface> Open(FT_LibraryRec_* library, const std::string& file, int faceIndex);

    explicit Typeface(FT_FaceRec_* face) : face_(face) {}
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t code) const;
    /// The face's empty box for a character that it lacks.
    Glyph GlyphOf(char32_t code);

    RasterGlyph Rasterise(const GlyphRequest& request);

private:
    FT_FaceRec_* face_;
};

}  // namespace fm
