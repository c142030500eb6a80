#pragma once

#include "engine/assets/AssetReport.h"

namespace fm {

/// Loads every asset of every kind in a running session, as the game would but without running any of it.
AssetReport CheckAssets();

}  // namespace fm
