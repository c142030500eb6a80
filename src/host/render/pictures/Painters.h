#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/model/Model.h"
#include "host/render/Bitmap.h"

namespace fm {

struct Icon;

/// An SVG text at the given width in pixels. Its height is rounded up, so the last row may be only partly covered.
Bitmap PaintSvg(const std::string& svg, int width);

/// The meshes of an icon's model at rest. They come from the model's asset, which only the frames' thread may ask for.
std::vector<PlacedMesh> IconMeshes(const Icon& icon);
/// An icon's meshes, lit, outlined and fitted into a transparent picture.
Bitmap PaintIcon(const Icon& icon, const std::vector<PlacedMesh>& meshes, glm::ivec2 size);

}  // namespace fm
