#pragma once

#include "engine/tween/Tween.h"

namespace fm {

/// A tween made of others, one after another or side by side. It is linear by default and ends with its owner; a
/// member whose own target is destroyed just drops out.
///
///     Sequence::Create(this)
///         .Append(Tween::Fade(group, 1, 0.3f))
///         .Join(Tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack))
///         .OnComplete([this] { Ready(); });
///
/// Give a tween its delay and loops before adding it. From then on the sequence steers it, though it can be killed.
class Sequence : public Tween {
public:
    Sequence() = default;

    static Sequence Create(Owner owner);

    /// Plays after everything added so far. An endless tween plays once.
    Sequence Append(Tween tween) const;
    /// Starts together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

private:
    explicit Sequence(Ref<Timeline> timeline) : Tween(timeline) {}

    Sequence Add(Tween tween, bool joined) const;
};

}  // namespace fm
