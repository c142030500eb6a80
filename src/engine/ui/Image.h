#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace fm {

/// The way in which a partly filled image grows. The round ones start at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };
constexpr std::string_view NamesOf(ImageFill) {
    return "none right left up down clockwise anticlockwise";
}

/// A picture over its rectangle, or plain colour without one. A picture with borders is sliced.
class Image : public Graphic {
public:
    static void Describe(Schema& schema);

    Image() { takesTouches = true; }

    /// Draws the picture as large as fits without stretching it.
    bool keepAspect = false;
    /// Scales the borders of a sliced picture, or the tiles of a tiled one.
    float detailScale = 1;
    /// Repeats the picture at its native size.
    bool tiled = false;
    /// Scrolls the picture, which wraps around, by so many times its size.
    Vec2 offset;

    ImageFill fill = ImageFill::None;
    /// From 0 to 1.
    float fillAmount = 1;

    /// A round hole, in the node's own space. A radius of 0 cuts none.
    Vec2 holeCenter;
    float holeRadius = 0;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// Gives the rectangle the picture's own size; does nothing without a picture.
    void SetNativeSize();

    float PreferredWidth() const override { return sprite_.Size().x; }
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list) override;

private:
    Rect PictureRect() const;
    void DrawBar(DrawList& list, const Paint& paint, const Rect& rect) const;
    void DrawPie(DrawList& list, const Paint& paint, const Rect& rect) const;

    Sprite sprite_;
};

}  // namespace fm
