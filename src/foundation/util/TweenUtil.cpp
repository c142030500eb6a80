/*
 * Builds short animations: bounces, wobbles, tints, counting numbers and a flying icon. `Chain`
 * turns steps of value and duration into one sequence, and the effects built on it differ in their
 * steps and in the tween made from each. The methods return their tween to the caller, except
 * `CreateGoldIcon`, whose icon destroys itself on arrival.
 */
#include "foundation/util/TweenUtil.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/EasyCode.h"

namespace fm {
namespace {

struct Step {
    // What it means is up to the maker given to `Chain`: a scale, an angle or a grey level.
    float value;
    float seconds;
};

// `make` runs for every step before this returns, which is why the callers' lambdas may capture by
// reference.
template <class MakeTween>
Tween Chain(Owner owner, std::initializer_list<Step> steps, MakeTween make) {
    const Sequence chain = Sequence::Create(owner);
    for (const Step& step : steps) chain.Append(make(step));
    return chain;
}

Tween ScaleThrough(Ref<Node> target, std::initializer_list<Step> steps, Ease ease = kDefaultEase) {
    return Chain(target, steps,
                 [&](Step step) { return Tween::Scale(target, step.value, step.seconds).SetEase(ease); });
}

}  // namespace

Tween TweenUtil::Delay(Owner owner, float delayTime, Tween::Callback action) {
    return Tween::Delay(owner, delayTime, std::move(action));
}

Tween TweenUtil::TweenBedRoom(Ref<Node> target) {
    // The last step is 1, so the node ends at scale 1 whatever it started from, after 0.45 seconds
    // in all.
    return ScaleThrough(target, {{1.2f, 0.2f}, {0.8f, 0.1f}, {1.1f, 0.1f}, {1, 0.05f}});
}

Tween TweenUtil::TwenBoard(Ref<Node> trans) {
    return ScaleThrough(trans, {{0.8f, 0.05f}, {1.1f, 0.075f}, {0.95f, 0.05f}, {1, 0.04f}});
}

Tween TweenUtil::TweenBack(Ref<Node> target, float scale, float time) {
    // Runs for twice `time`: once out and once back.
    return ScaleThrough(target, {{scale, time}, {1, time}}, Ease::Linear);
}

Tween TweenUtil::TweenYazi(Ref<Node> target) {
    // Swings to either side by less each time and ends at angle 0 after 0.48 seconds.
    return Chain(target, {{15, 0.1f}, {-10, 0.15f}, {8, 0.1f}, {-6, 0.08f}, {0, 0.05f}}, [&](Step step) {
        return Tween::LocalRotate(target, kForward * step.value, step.seconds).SetEase(Ease::Linear);
    });
}

Tween TweenUtil::TweenAlpha(Ref<Image> target, float time, float alpha) {
    // Tints towards white as well as to `alpha`, so an image of another colour loses it on the
    // way.
    return Tween::Tint(target, kWhite.WithAlpha(alpha), time).SetEase(Ease::Linear);
}

Tween TweenUtil::TweenColorBack(Ref<Image> target, float color, float time) {
    return Chain(target, {{color, time}, {1, time}}, [&](Step step) {
        // One value fills all three channels, so 0.5 is a mid grey, and the way back ends at
        // white, not at the earlier colour.
        return Tween::Tint(target, {step.value, step.value, step.value}, step.seconds).SetEase(Ease::Linear);
    });
}

Tween TweenUtil::TextNum(Ref<Text> text, std::int64_t startNum, std::int64_t toNum, float time, Tween::Callback start,
                         Tween::Callback end, std::string suplus) {
    // Captures copies, since the tween calls this after the method has returned. A value of 1500
    // with "/s" shows "1.5K/s".
    const auto show = [text, suplus](std::int64_t value) { text->SetContent(EasyCode::GetLongString(value) + suplus); };
    return Tween::Value(text, startNum, toNum, time, show)
        .SetEase(Ease::Linear)
        .OnStart(std::move(start))
        .OnComplete(std::move(end));
}

Tween TweenUtil::ImageFillAmount(Ref<Image> image, float endValue, float time, Tween::Callback action) {
    // An image without a fill mode gives an empty tween, and `action` is then dropped without
    // being run.
    if (image->fill == ImageFill::None) return {};
    return Tween::Fill(image, endValue, time).OnComplete(std::move(action));
}

void TweenUtil::CreateGoldIcon(Vec3 start, Vec3 end, Ref<Node> parent, const Sprite& iconSpr, float scale) {
    constexpr int kBurst = 50;
    const Ref<Node> icon = RectTransform::Create("goldIcon", parent)->node;
    icon->SetPosition(start);
    icon->SetLocalScale(scale);
    const Ref<Image> image = icon->Add<Image>();
    image->SetSprite(iconSpr);
    image->SetNativeSize();
    // Keeps the flying icon from catching touches meant for what lies under it.
    image->takesTouches = false;

    Random& random = Random::Decoration();
    // Whole-number draws leave out the upper end, so x and y each shift by -50 to 49.
    const Vec3 offset{random.Range(-kBurst, kBurst), random.Range(-kBurst, kBurst), 0};
    // The scatter is local to `parent`, while the flight to `end` is in world space. The icon is
    // gone after 0.45 seconds.
    Sequence::Create(icon)
        .Append(Tween::LocalMove(icon, icon->LocalPosition() + offset, 0.15f))
        .Append(Tween::Move(icon, end, 0.3f))
        .OnComplete([icon] { icon->Destroy(); });
}

}  // namespace fm
