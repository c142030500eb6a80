#pragma once

#include <compare>
#include <cstdint>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/GlyphPicture.h"

namespace fm {

class Typeface;

/// A glyph as it is to be rasterised. Lengths are in pixels.
struct GlyphRequest {
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    float size = 0;
    /// How far it is grown on every side, with rounded corners.
    float spread = 0;
    /// How far the pen lies to the right of a whole pixel.
    float shift = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

/// A glyph drawn into pixels, and where it stands against the pen.
struct RasterGlyph {
    GlyphPicture picture;
    /// From the pen's pixel to the picture's lower left corner.
    Vec2 corner;
};

/// The glyphs that have been drawn. When they take too much room it starts afresh.
class GlyphCache : public System {
public:
    GlyphCache() : System(Phase::Cleanup) {}

    /// It holds until the engine runs again.
    const RasterGlyph& Get(const GlyphRequest& request);

    void Step() override;

private:
    std::map<GlyphRequest, RasterGlyph> glyphs_;
    std::size_t bytes_ = 0;
};

}  // namespace fm
