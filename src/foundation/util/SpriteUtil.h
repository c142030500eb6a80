#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace fm {

/// Finds pictures by name.
class SpriteUtil {
public:
    /// A picture of the folder "Textures". Logs a miss and gives a null sprite.
    static Sprite GetSpriteByName(std::string_view spriteName);
};

}  // namespace fm
