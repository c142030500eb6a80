/*
 * Draws a sprite, or plain colour without one, in the way that its fields call for. Draw fits the
 * rectangle to the picture and then takes the first case that applies: nothing for an empty fill,
 * a bar or pie for a partial one, then tiled or scrolled, sliced, and plain. A full fill is drawn
 * like no fill at all, and a partial one leaves tiling and scrolling out.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("sprite", &Image::sprite_);
    schema.Field("keepAspect", &Image::keepAspect);
    schema.Field("detailScale", &Image::detailScale);
    schema.Field("tiled", &Image::tiled);
    schema.Field("offset", &Image::offset);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("holeCenter", &Image::holeCenter);
    schema.Field("holeRadius", &Image::holeRadius);
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    InvalidateLayout();
}

void Image::SetNativeSize() {
    if (sprite_) GetRect().SetSize(sprite_.Size());
}

float Image::PreferredHeight(float width) const {
    const Vec2 native = sprite_.Size();
    // A picture of 200 by 100 at a width of 300 asks for 150. The check on the native width avoids
    // a division by zero.
    return keepAspect && native.x > 0 ? width * native.y / native.x : native.y;
}

void Image::Draw(DrawList& list) {
    const Rect rect = PictureRect();
    if (rect.IsEmpty()) return;
    Paint paint = MakePaint();
    paint.sprite = sprite_;
    paint.holeCenter = holeCenter;
    paint.holeRadius = holeRadius;

    // Written so that an amount of 0 / 0 shows nothing.
    if (fill != ImageFill::None && !(fillAmount > 0)) return;
    if (fill != ImageFill::None && fillAmount < 1) {
        const bool isRound = fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise;
        isRound ? DrawPie(list, paint, rect) : DrawBar(list, paint, rect);
    } else if (sprite_ && (tiled || offset != Vec2{})) {
        // Without tiling, one tile is as large as the rectangle, so only the scrolling shows.
        list.AddTiledSprite(paint, rect, tiled ? sprite_.Size() * detailScale : rect.Size(), offset);
    } else if (sprite_.IsSliced()) {
        list.AddSlicedSprite(paint, rect, detailScale);
    } else {
        list.AddSprite(paint, rect);
    }
}

Rect Image::PictureRect() const {
    const Rect& rect = GetRect().LocalRect();
    if (!keepAspect || !sprite_) return rect;
    const Vec2 ratio = rect.Size() / sprite_.Size();
    // The smaller ratio fits both ways: 200 by 100 in a square of 300 has ratios of 1.5 and 3, and
    // becomes 300 by 150, centred.
    const Vec2 half = sprite_.Size() * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::DrawBar(DrawList& list, const Paint& paint, const Rect& rect) const {
    const int axis = fill == ImageFill::Up || fill == ImageFill::Down ? 1 : 0;
    const float length = rect.Size()[axis] * fillAmount;
    Rect piece = rect;
    if (fill == ImageFill::Right || fill == ImageFill::Up) {
        // Growing right or up keeps the lower edge of the axis and moves the upper one; the other
        // two directions do the reverse.
        piece.max[axis] = rect.min[axis] + length;
    } else {
        piece.min[axis] = rect.max[axis] - length;
    }
    // A sliced bar keeps both of its rounded ends.
    if (sprite_.IsSliced()) return list.AddSlicedSprite(paint, piece, detailScale);
    // The whole rectangle goes along with the piece's corners, so the picture is cut off and not
    // squeezed.
    list.AddSpritePiece(paint, rect, {piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}});
}

void Image::DrawPie(DrawList& list, const Paint& paint, const Rect& rect) const {
    const float sense = fill == ImageFill::Clockwise ? 1.0f : -1.0f;
    const auto edgeAt = [&](float turns) {
        const float angle = sense * turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component stretches the direction to the edge of a square: an
        // eighth of a turn clockwise, (0.71, 0.71), becomes (1, 1), the upper right corner.
        return rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() * 0.5f;
    };
    // An eighth of a turn never crosses a corner, so each is one triangle.
    constexpr float kEighth = 0.125f;
    // An amount of 0.3 takes three steps, from 0, 0.125 and 0.25, the last cut short at 0.3.
    for (float from = 0; from < fillAmount; from += kEighth) {
        const Vec2 end = edgeAt(std::min(from + kEighth, fillAmount));
        // A piece has four corners, so the triangle repeats its last one.
        list.AddSpritePiece(paint, rect, {rect.Center(), edgeAt(from), end, end});
    }
}

}  // namespace fm
