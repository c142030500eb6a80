#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ResourceId.h"

namespace fm {

/// One character, or its outline, rasterised at one size. It must not change once it has been drawn.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    /// One byte a pixel, the top row first. It needs no empty margin.
    std::vector<std::uint8_t> coverage;
    std::uint64_t id = NewResourceId();
};

}  // namespace fm
