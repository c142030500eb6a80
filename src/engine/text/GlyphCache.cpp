/*
 * Rasterises a glyph on its first request and answers equal requests from the map, until Step
 * finds more than 12 MiB counted and empties it, which ends all references from Get.
 */
#include "engine/text/GlyphCache.h"

#include "engine/text/Typeface.h"

namespace fm {

const RasterGlyph& GlyphCache::Get(const GlyphRequest& request) {
    if (const auto known = glyphs_.find(request); known != glyphs_.end()) return known->second;
    RasterGlyph glyph = request.face->Rasterise(request);
    bytes_ += sizeof(glyph) + glyph.picture.coverage.size();
    return glyphs_.emplace(request, std::move(glyph)).first->second;
}

void GlyphCache::Step() {
    constexpr std::size_t kMostBytes = 12 << 20;
    if (bytes_ <= kMostBytes) return;
    glyphs_.clear();
    bytes_ = 0;
}

}  // namespace fm
