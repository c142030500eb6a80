#pragma once

#include "engine/core/Math.h"
#include "host/render/Bitmap.h"

namespace fm {

struct Icon;

/// An SVG text at the given width in pixels. Its height is rounded up, so the last row may be only partly covered.
Bitmap PaintSvg(const std::string& svg, int width);

/// An icon's model, lit, outlined and fitted into a transparent picture.
Bitmap PaintIcon(const Icon& icon, glm::ivec2 size);

}  // namespace fm
