/*
 * Builds a tween that plays other tweens on one shared clock. Adding a tween moves its timeline
 * out of the tween system into the schedule, which gives it a start time and turns the sequence's
 * own progress into a local time for each member. Playing forwards runs the members' callbacks,
 * while backward passes only show values. Delay and loops must be set before adding, because the
 * length is worked out at that moment.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/TweenSystem.h"

namespace fm {
namespace {

/// The timeline of a sequence.
class Schedule final : public Timeline {
public:
    explicit Schedule(Owner owner) : Timeline(owner, 0) { ease = Ease::Linear; }

    // After an append of 0.5 s, a joined tween with 0.2 s delay and 0.6 s length also starts at 0
    // and stretches the sequence to 0.8, where the next append starts. A null append adds nothing,
    // yet a later join still starts at the end reached so far.
    void Add(std::unique_ptr<Timeline> timeline, bool joined) {
        if (!joined) lastAppendedAt_ = length;
        if (!timeline) return;
        timeline->isMember = true;
        // An infinite length would leave no start time for whatever is appended next.
        if (timeline->IsEndless()) timeline->passes = 1;
        length = std::max(length, lastAppendedAt_ + timeline->TotalLength());
        members_.push_back({lastAppendedAt_, std::move(timeline)});
    }

    void Kill() override {
        Timeline::Kill();
        for (const Member& member : members_) member.timeline->Kill();
    }

    void KillAllOn(const Owner& object) override {
        Timeline::KillAllOn(object);
        // A killed member keeps its slot, so the others do not move up.
        for (const Member& member : members_) member.timeline->KillAllOn(object);
    }

private:
    struct Member {
        double start;
        std::unique_ptr<Timeline> timeline;
    };

    void Play(float progress) override {
        const double time = length * progress;
        const int run = Run();
        // By index, because a callback may add to the sequence.
        for (std::size_t i = 0; i < members_.size() && run == Run() && IsLive(); ++i) {
            // The time is negative for members still to come, which makes PlayTo return early, as
            // it does for those already done.
            members_[i].timeline->PlayTo(time - members_[i].start);
        }
    }

    void Show(float progress) override {
        const double time = length * progress;
        const auto hasBegun = [&](const Member& member) { return time > member.start + member.timeline->delay; };
        // Those still to come are undone from the last to the first, and those that have begun are shown over them.
        for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
            // If two members move the same node, the first one's start value must be written last
            // to win.
            if (!hasBegun(*member)) member->timeline->ShowAt(time - member->start);
        }
        for (const Member& member : members_) {
            if (hasBegun(member)) member.timeline->ShowAt(time - member.start);
        }
    }

    // Clears the members' done state, without which PlayTo would skip them on the next forward
    // pass.
    void Reset() override {
        for (auto member = members_.rbegin(); member != members_.rend(); ++member) member->timeline->Rewind();
    }

    std::vector<Member> members_;
    double lastAppendedAt_ = 0;
};

}  // namespace

Sequence Sequence::Create(Owner owner) {
    if (!owner) return {};
    return Sequence{SystemOf<TweenSystem>().Add(std::make_unique<Schedule>(owner))};
}

Sequence Sequence::Append(Tween tween) const {
    return Add(tween, false);
}

Sequence Sequence::Join(Tween tween) const {
    return Add(tween, true);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Live() ? Append(Delay(Live()->target, seconds)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    // A delay of no length completes as soon as the sequence reaches it, and that runs the
    // callback.
    return Live() ? Append(Delay(Live()->target, 0, std::move(callback))) : *this;
}

Sequence Sequence::Add(Tween tween, bool joined) const {
    auto* schedule = dynamic_cast<Schedule*>(Steerable());
    const Timeline* timeline = tween.Steerable();
    if (schedule) {
        schedule->Add(timeline ? SystemOf<TweenSystem>().Release(*timeline) : nullptr, joined);
    } else {
        // Without a sequence to steer it, the tween would otherwise play by itself.
        tween.Kill();
    }
    return *this;
}

}  // namespace fm
