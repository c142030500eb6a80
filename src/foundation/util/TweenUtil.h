#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/Tween.h"

namespace fm {

class Sprite;
class Text;

/// Ready-made animations. Each starts at once, and killing what it gives stops all of it.
class TweenUtil {
public:
    /// Runs `action` after that long, unless `owner` is gone by then.
    static Tween Delay(Owner owner, float delayTime, Tween::Callback action);

    /// A springy bounce that ends at scale 1.
    static Tween TweenBedRoom(Ref<Node> target);
    /// A short press that ends at scale 1.
    static Tween TwenBoard(Ref<Node> trans);
    /// To `scale` and back to 1, each in `time`.
    static Tween TweenBack(Ref<Node> target, float scale, float time);
    /// A wobble about z that ends upright.
    static Tween TweenYazi(Ref<Node> target);

    /// To white of that alpha.
    static Tween TweenAlpha(Ref<Image> target, float time, float alpha);
    /// To that grey and back to white, each in `time`.
    static Tween TweenColorBack(Ref<Image> target, float color, float time);

    /// Counts in the short money form, with `suplus` after the number.
    static Tween TextNum(Ref<Text> text, std::int64_t startNum, std::int64_t toNum, float time, Tween::Callback start,
                         Tween::Callback end, std::string suplus);
    /// Empty for an image that is not of a filled kind.
    static Tween ImageFillAmount(Ref<Image> image, float endValue, float time, Tween::Callback action);
    /// An icon that pops out at one world position, flies to another and is gone.
    static void CreateGoldIcon(Vec3 start, Vec3 end, Ref<Node> parent, const Sprite& iconSpr, float scale);
};

}  // namespace fm
