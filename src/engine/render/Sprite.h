#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace fm {

struct Attribute;
struct SpriteSource;

/// The margins of a picture that keep their size when it is sliced, in the picture's own units.
struct SpriteBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorders&) const = default;
};

/// A handle to a picture: an SVG file, or an `<icon>` drawn from a model. docs/pictures.md describes both.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// By its path without an extension. Null if there is none; an `AssetError` if it is broken.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // A null sprite has an empty path, and no size or borders.
    const std::string& Path() const;
    /// Its native size, in canvas units.
    Vec2 Size() const;
    SpriteBorders Borders() const;
    bool IsSliced() const { return Borders() != SpriteBorders{}; }

    /// What a renderer draws it from.
    const SpriteSource* Source() const { return source_.get(); }

private:
    std::shared_ptr<const SpriteSource> source_;
};

/// Fails if there is no such picture. An empty value gives a null sprite.
void ReadValue(const Attribute& from, Sprite& value);

}  // namespace fm
