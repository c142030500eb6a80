#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace fm {

class AlphaGroup;
class Graphic;
class Image;
class Node;
class RectTransform;
class Slider;
class Timeline;
class WorldSprite;

/// A handle to a change over time. It is cheap to copy, dropping it ends nothing, and every call on an empty or ended
/// one does nothing.
///
///     Tween::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Close(); });
///
/// A tween plays by itself, from the next tween step; one of no length finishes in that step. It reads its start value
/// when it starts, after its delay. It goes on while its target is inactive, and ends without a callback when the
/// target is destroyed; a null target gives an empty tween. One that starts takes its property over from those
/// already running, which still complete on time. Punches take nothing over, and endless tweens are never taken over.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    static Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Node> node, float to, float seconds);
    static Tween LocalMoveY(Ref<Node> node, float to, float seconds);
    /// To a world position, in one arc that rises `height` above the straight line. Linear by default.
    static Tween Jump(Ref<Node> node, Vec3 to, float height, float seconds);

    static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
    static Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween ScaleY(Ref<Node> node, float to, float seconds);

    // These three turn the short way.
    static Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds);
    static Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds);
    static Tween LookAt(Ref<Node> node, Vec3 point, float seconds);
    /// Counts the local angles from their present values (0..360) to `degrees`, however many turns that is.
    static Tween Spin(Ref<Node> node, Vec3 degrees, float seconds);

    // A punch swings out by `punch` and dies away where it began. `vibrato` is its swings a second; `elasticity`, from
    // 0 to 1, is how far it swings to the other side. Linear by default.
    static Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

    /// Its target is the rectangle's node.
    static Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds);
    static Tween Fade(Ref<AlphaGroup> group, float alpha, float seconds);
    static Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
    static Tween Fade(Ref<WorldSprite> sprite, float alpha, float seconds);
    static Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
    static Tween Fill(Ref<Image> image, float amount, float seconds);
    static Tween Slide(Ref<Slider> slider, float value, float seconds);

    /// Hands `set` a number of the type of `from` on each step, and exactly `to` on the last. Whole numbers are
    /// rounded.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static Tween Value(Owner owner, Number from, std::type_identity_t<Number> to, float seconds,
                       std::type_identity_t<std::function<void(Number)>> set) {
        return Progress(owner, seconds, [from, to, set = std::move(set)](float progress) {
            const double change = (static_cast<double>(to) - static_cast<double>(from)) * progress;
            if constexpr (std::is_integral_v<Number>) {
                set(progress == 1 ? to : static_cast<Number>(from + ToInt64(std::round(change))));
            } else {
                set(progress == 1 ? to : static_cast<Number>(from + change));
            }
        });
    }

    /// Only waits, then completes.
    static Tween Delay(Owner owner, float seconds, Callback onComplete = {});

    /// Kills the tweens whose target or owner is exactly this object, inside sequences too.
    static void KillAll(Owner target);

    // Settings, to be given before the tween starts. Each returns the same handle.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `kForever`, each time from the start value.
    Tween SetLoops(int count) const;
    /// The same, but every second pass runs backwards.
    Tween SetYoyo(int count = kForever) const;
    /// Also ends when this object does. For callbacks that use something which the target may outlive.
    Tween SetOwner(Owner owner) const;
    /// Stays after it completes, so that it can be restarted.
    Tween KeepWhenDone() const;
    Tween OnStart(Callback callback) const;
    /// After each step's change.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    void Pause() const;
    void Resume() const;
    /// Goes back to the start value that it first read and plays again, delay included.
    void Restart() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to its end and completes before this returns, then is gone even if kept. An endless one is just killed.
    void Finish() const;

    /// Running or waiting out its delay; not paused, complete or gone.
    bool IsPlaying() const;
    /// Whether it still exists: playing, paused, or complete and kept.
    explicit operator bool() const;

protected:
    friend class Sequence;
    friend class TweenTrack;

    explicit Tween(Ref<Timeline> timeline) : timeline_(timeline) {}

    static Tween Progress(Owner owner, float seconds, std::function<void(float)> set);
    /// Null once it has ended.
    Timeline* Live() const;
    /// Null also if a sequence plays it.
    Timeline* Steerable() const;

    Ref<Timeline> timeline_;
};

}  // namespace fm
