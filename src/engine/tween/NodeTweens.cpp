// The tweens of a node's pose.

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace fm {
namespace {

/// A tween of one of the node's values, by its getter and setter.
template <class Value>
Tween Whole(Ref<Node> node, unsigned property, Value to, float seconds, Value (Node::*get)() const,
            void (Node::*set)(Value)) {
    // The lambdas keep the Ref and the two member pointers, and look the node up again at each
    // step.
    return TweenTrack::Towards(
        node, property, to, seconds, [=] { return (*node.*get)(); }, [=](Value value) { (*node.*set)(value); });
}

/// The same for one axis, leaving the others to whoever sets them.
Tween OneAxis(Ref<Node> node, unsigned property, int axis, float to, float seconds, Vec3 (Node::*get)() const,
              void (Node::*set)(Vec3)) {
    return TweenTrack::Towards(
        node, property, to, seconds, [=] { return (*node.*get)()[axis]; },
        [=](float value) {
            // The vector is read afresh at each step, so what others did to the other two axes
            // meanwhile is kept. That lets LocalMoveX and LocalMoveY run on one node side by side.
            Vec3 whole = (*node.*get)();
            whole[axis] = value;
            (*node.*set)(whole);
        });
}

/// The curve of a punch: from 0 out to 1, then to and fro in shrinking swings, and back to 0.
class Swings {
public:
    // A vibrato of 10 over 0.5 seconds makes 5 swings. There are at least 2, one out and one back,
    // however short the punch is.
    Swings(float seconds, int vibrato, float elasticity)
        : count_(std::max(2, ToInt(vibrato * seconds))), elasticity_(Clamp01(elasticity)) {}

    // Finds the swing that is under way and eases between the turning points at its two ends. At
    // progress 1 the swing equals `count_`, and both turning points are 0, so the curve ends
    // exactly at rest.
    float At(float progress) const {
        const float played = Clamp01(progress) * count_;
        const int swing = ToInt(played);
        return Lerp(Turn(swing), Turn(swing + 1), Eased(Ease::OutQuad, played - swing));
    }

private:
    /// Where it turns round after that many swings.
    float Turn(int swings) const {
        // With 5 swings and an elasticity of 0.5, the turning points are 0, 1, -0.4, 0.6, -0.2 and
        // 0. With an elasticity of 0 it never passes rest to the other side.
        if (swings <= 0 || swings >= count_) return 0;
        const float strength = 1 - static_cast<float>(swings - 1) / count_;
        return swings % 2 == 1 ? strength : -strength * elasticity_;
    }

    int count_;
    float elasticity_;
};

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
    return Whole(node, TweenTrack::kPosition, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tween::LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return Whole(node, TweenTrack::kPosition, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveX(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, TweenTrack::kX, 0, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, TweenTrack::kY, 1, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::Jump(Ref<Node> node, Vec3 to, float height, float seconds) {
    const auto bind = [=] {
        return [=, from = node->Position()](float t) {
            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so `height` is the peak above
            // the straight path. For a height of 2, the node is 1.5 above it at t = 0.25.
            node->SetPosition(TweenTrack::Blend(from, to, t) + kUp * (height * 4 * t * (1 - t)));
        };
    };
    // With a linear ease t is plain time, which gives the arc the even pull of gravity.
    return TweenTrack::Start(node, TweenTrack::kPosition, seconds, bind).SetEase(Ease::Linear);
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
    return Whole<Vec3>(node, TweenTrack::kScale, to, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween Tween::ScaleY(Ref<Node> node, float to, float seconds) {
    return OneAxis(node, TweenTrack::kScaleY, 1, to, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween Tween::Rotate(Ref<Node> node, Vec3 degrees, float seconds) {
    // A quaternion holds an orientation and not a number of turns, so 360 degrees is the same goal
    // as 0. Spin is the one for whole turns.
    return Whole(node, TweenTrack::kRotation, FromEuler(degrees), seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Tween::LocalRotate(Ref<Node> node, Vec3 degrees, float seconds) {
    return Whole(node, TweenTrack::kRotation, FromEuler(degrees), seconds, &Node::LocalRotation,
                 &Node::SetLocalRotation);
}

Tween Tween::LookAt(Ref<Node> node, Vec3 point, float seconds) {
    // The goal is worked out once, when this lambda runs, so moving the node during the tween does
    // not change where it ends up facing.
    return TweenTrack::Start(node, TweenTrack::kRotation, seconds, [=] {
        const Quat from = node->Rotation();
        const Vec3 direction = Normalized(point - node->Position());
        // A node that stands on the point has no direction to look in, and keeps its rotation.
        const Quat to = direction == Vec3(0) ? from : LookRotation(direction);
        return [=](float t) { node->SetRotation(TweenTrack::Blend(from, to, t)); };
    });
}

Tween Tween::Spin(Ref<Node> node, Vec3 degrees, float seconds) {
    // The angles themselves are blended, not orientations, so a goal of 720 from 0 really goes
    // round twice.
    return TweenTrack::Start(node, TweenTrack::kRotation, seconds, [=] {
        Vec3 from = node->LocalEuler();
        // An angle a hair under 0 reads as nearly 360, which would cost a whole turn about that axis.
        constexpr float kNearlyFullTurn = 359.99f;
        for (int axis = 0; axis < 3; ++axis) {
            // From 359.995 to a goal of 90 it would turn back by about 270 degrees; from 0 it
            // turns forward by 90.
            if (from[axis] > kNearlyFullTurn) from[axis] = 0;
        }
        return [=](float t) { node->SetLocalEuler(TweenTrack::Blend(from, degrees, t)); };
    });
}

Tween Tween::PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Swings swings(seconds, vibrato, elasticity);
    const auto bind = [=] {
        // Each step starts from the scale at rest and not from the current one, so the swings do
        // not add up, and the last step, where At gives 0, restores it.
        return [=, rest = node->LocalScale()](float t) { node->SetLocalScale(rest + punch * swings.At(t)); };
    };
    // Swings already eases every single swing, so the progress it gets must be linear.
    return TweenTrack::Start(node, TweenTrack::kNothing, seconds, bind).SetEase(Ease::Linear);
}

Tween Tween::PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Swings swings(seconds, vibrato, elasticity);
    const auto bind = [=] {
        return [=, rest = node->LocalRotation()](float t) {
            // Multiplying on the right applies the punch about the node's own axes, as they are at
            // rest.
            node->SetLocalRotation(rest * FromEuler(punch * swings.At(t)));
        };
    };
    return TweenTrack::Start(node, TweenTrack::kNothing, seconds, bind).SetEase(Ease::Linear);
}

}  // namespace fm
