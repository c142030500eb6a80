/*
 * Moves running clips on once a frame. AnimationSystem::Step calls Step on each listed playback,
 * which lets ChooseClip switch clips, shortens the blend, advances the time, sets the target nodes
 * and calls the events that are due. Part poses are not pushed anywhere: PosePart works them out
 * on request from `now_` and `before_`. Nodes and events can run other code, so `run_` counts the
 * calls of Begin and the loops stop when it changes.
 */
#include "engine/anim/Playback.h"

#include "engine/anim/ClipData.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/model/ModelPart.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

Ref<Node> FindTarget(const Ref<Node>& from, const std::string& path) {
    if (path == ".") return from;
    const Ref<Node> child = from->Child(path);
    return child ? child : from->Descendant(path);
}

}  // namespace

/// Steps every running playback once a frame.
class AnimationSystem : public System {
public:
    AnimationSystem() : System(Phase::Animation) {}

    void Add(Playback& playback) {
        // Switching off and on again within a frame must not list a playback twice, or it would
        // run at double pace.
        if (!std::exchange(playback.listed_, true)) playbacks_.push_back(&playback);
    }

    void Step() override {
        const float seconds = Time::Delta();
        // An event may add to the list; those begin with the next frame.
        for (std::size_t i = 0, count = playbacks_.size(); i < count; ++i) {
            // Looked up by index each time, since an event that adds a playback may reallocate the
            // list.
            Playback* playback = playbacks_[i].Get();
            if (!playback || !playback->IsRunning()) continue;
            Contain([&] { return playbacks_[i] ? playback->DebugName() : "a clip"; }, [&] { playback->Step(seconds); });
        }
        std::erase_if(playbacks_, [](const Ref<Playback>& playback) {
            // The assignment also clears `listed_` on a playback that is dropped, so that OnEnable
            // can add it again.
            return !playback || !(playback->listed_ = playback->IsRunning());
        });
    }

private:
    std::vector<Ref<Playback>> playbacks_;
};

void Playback::Describe(Schema& schema) {
    schema.Field("speed", &Playback::speed);
}

std::string_view Playback::ClipName() const {
    return now_.clip ? now_.clip.Data().name : std::string_view();
}

void Playback::PosePart(std::string_view name, PartPose& pose) const {
    // Both poses start from the one passed in, so a part that only one of the two clips moves
    // blends from or to that pose.
    PartPose old = pose;
    if (now_.clip) now_.clip.Data().PosePart(name, now_.time, pose);
    if (fadeLeft_ <= 0) return;
    before_.clip.Data().PosePart(name, before_.time, old);
    // The share of the old pose falls from 1 to 0: with 0.03 of 0.12 seconds left it is 0.25.
    // `active` is not blended and follows the new clip at once.
    const float share = fadeLeft_ / fade_;
    pose.position = Lerp(pose.position, old.position, share);
    pose.rotation = Slerp(pose.rotation, old.rotation, share);
    pose.scale = Lerp(pose.scale, old.scale, share);
}

void Playback::Begin(AnimationClip clip, float fade) {
    // The outgoing clip keeps the time it had reached and stands still during the blend.
    before_ = std::exchange(now_, {std::move(clip)});
    fade_ = fadeLeft_ = before_.clip ? fade : 0;
    nextEvent_ = 0;
    ended_ = false;
    // Tells a MoveNodes or CallEventsUpTo that is still on the stack that its clip has been
    // replaced.
    ++run_;
    targets_.clear();
    if (!now_.clip) return;
    // A node that is not found still takes an entry, because MoveNodes pairs targets and tracks by
    // index.
    for (const Track& track : now_.clip.Data().nodeTracks) targets_.push_back(FindTarget(node, track.target));
}

void Playback::CheckNodes(const AnimationClip& clip) const {
    for (const Track& track : clip.Data().nodeTracks) {
        if (!FindTarget(node, track.target))
            throw AssetError(track.where, "there is no node \"" + track.target + "\" to move");
    }
}

void Playback::OnEnable() {
    SystemOf<AnimationSystem>().Add(*this);
}

void Playback::Step(float seconds) {
    ChooseClip();
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
    if (!IsPlaying()) return;
    const ClipData& clip = now_.clip.Data();
    float time = now_.time + seconds * std::max(speed, 0.0f);
    // With a length of 1, a step of 0.3 from 0.9 gives 1.2: the events up to 1 are called, then
    // the time becomes 0.2 and the events start over. A long frame may go round several times, and
    // each round calls its events.
    for (; clip.loop && time >= clip.length; time -= clip.length) {
        if (!CallEventsUpTo(clip.length)) return;
        nextEvent_ = 0;
    }
    now_.time = std::min(time, clip.length);
    ended_ = time >= clip.length;
    // Nodes move first, so that a method called in this pass finds them where the clip has them
    // now.
    if (MoveNodes()) CallEventsUpTo(now_.time);
}

bool Playback::MoveNodes() {
    const std::uint32_t run = run_;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Node* target = targets_[i].Get();
        if (!target) continue;
        const Track& track = now_.clip.Data().nodeTracks[i];
        const Vec3 value = track.At(now_.time);
        switch (track.property) {
            case Track::Property::Position: target->SetLocalPosition(value); break;
            case Track::Property::Rotation: target->SetLocalEuler(value); break;
            case Track::Property::Scale: target->SetLocalScale(value); break;
            case Track::Property::Active: target->SetActive(value.x > 0); break;
        }
        if (run != run_ || !IsRunning()) return false;
    }
    return true;
}

bool Playback::CallEventsUpTo(float time) {
    const std::uint32_t run = run_;
    const std::vector<ClipEvent>& events = now_.clip.Data().events;
    while (nextEvent_ < events.size() && events[nextEvent_].time <= time) {
        // The method may start another clip and so let go of this one.
        const AnimationClip keep = now_.clip;
        // The index moves on before the call. If the method begins another clip, Begin sets it to
        // 0, and a later increment would skip that clip's first event.
        CallMethod(*node, events[nextEvent_++].method);
        if (run != run_ || !IsRunning()) return false;
    }
    return true;
}

}  // namespace fm
