#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/ResourceId.h"
#include "engine/render/Sprite.h"

namespace fm {

/// How a model is shown as a picture.
struct Icon {
    std::string model;
    /// Degrees by which the viewer has gone round from the model's front, and looks down on it.
    float yaw = 35;
    float pitch = 25;
    /// At 1 the model and its outline just fit.
    float zoom = 1;
    /// The point of the fitted model that is in the middle, as a share of the picture's size from its centre.
    Vec2 focus;
    /// The outline's width, as a share of the picture's.
    float outline = 0.03f;
    Color outlineColor = Color::FromHex(0x5A3A22);
};

/// What a sprite's asset holds. It is rasterised only when it is drawn, at the size that is needed.
struct SpriteSource {
    std::string path;
    Vec2 size;
    SpriteBorders borders;
    /// The file's text, unless it is an icon.
    std::string svg;
    std::optional<Icon> icon;
    std::uint64_t id = NewResourceId();
};

}  // namespace fm
