// The tweens of widgets and sprites.

#include "engine/render/WorldSprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace fm {
namespace {

/// A tween of the number that `share` refers to, which stays in 0..1 even if the ease overshoots.
template <class Share>
Tween OfShare(Owner target, unsigned property, float to, float seconds, Share share) {
    // The start is read through `share` and each step is written through it. Only the written
    // value is clamped, so an OutBack tween towards 1 is held at 1 while the ease is beyond it.
    return TweenTrack::Towards(target, property, to, seconds, share, [=](float value) { share() = Clamp01(value); });
}

}  // namespace

Tween Tween::AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
    // The node is read from `rect` right below, so a null one has to be caught here; the caller
    // then gets an empty Tween.
    if (!rect) return {};
    return TweenTrack::Towards(
        rect->node, TweenTrack::kX | TweenTrack::kY, to, seconds, [=] { return rect->AnchoredPosition(); },
        [=](Vec2 position) { rect->SetAnchoredPosition(position); });
}

Tween Tween::Fade(Ref<AlphaGroup> group, float alpha, float seconds) {
    // The return type must be spelled out: without `float&` the lambda would return a copy, and
    // OfShare could not write through it.
    return OfShare(group, TweenTrack::kAlpha, alpha, seconds, [=]() -> float& { return group->alpha; });
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return OfShare(graphic, TweenTrack::kAlpha, alpha, seconds, [=]() -> float& { return graphic->color.a; });
}

Tween Tween::Fade(Ref<WorldSprite> sprite, float alpha, float seconds) {
    return OfShare(sprite, TweenTrack::kAlpha, alpha, seconds, [=]() -> float& { return sprite->color.a; });
}

Tween Tween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    // The whole colour is written, alpha included, so the tween is marked with both properties.
    // The starting colour is read when the outer lambda runs and then kept for every step.
    return TweenTrack::Start(graphic, TweenTrack::kHue | TweenTrack::kAlpha, seconds, [=] {
        return [=, from = graphic->color](float t) { graphic->color = t == 1 ? to : Lerp(from, to, t); };
    });
}

Tween Tween::Fill(Ref<Image> image, float amount, float seconds) {
    return OfShare(image, TweenTrack::kAmount, amount, seconds, [=]() -> float& { return image->fillAmount; });
}

// This goes through the slider's getter and setter instead of OfShare, so values are handed to
// SetValue without being clamped to 0..1 here.
Tween Tween::Slide(Ref<Slider> slider, float value, float seconds) {
    return TweenTrack::Towards(
        slider, TweenTrack::kAmount, value, seconds, [=] { return slider->Value(); },
        [=](float now) { slider->SetValue(now); });
}

}  // namespace fm
