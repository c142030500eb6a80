#pragma once

#include <string>

#include "engine/core/List.h"

namespace fm {

struct AllConfigInfo;

/// Holds the tables and texts to everything that the game takes for granted. Gives each problem as
/// "file:line: what is wrong".
List<std::string> CheckConfig(const AllConfigInfo& all);

}  // namespace fm
