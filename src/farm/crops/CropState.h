#pragma once

namespace fm {

/// Where a plot is in its cycle. A pen skips `Seed` and `Immature`.
enum class CropState { Seed = 0, Growing = 1, Immature = 2, Mature = 3, None = 4 };

}  // namespace fm
