/*
 * Reads a clip from markup and hands it out behind a shared pointer to const data. Read takes the
 * clip's own attributes first, because its keys and events are checked against `length` and
 * `loop`, and then its children. Lookups by path go through AssetCache, which calls Read for a
 * path that it does not hold yet. PosePart later samples the part tracks at a given time.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/ClipData.h"
#include "engine/assets/AssetCache.h"
#include "engine/model/ModelPart.h"

namespace fm {
namespace {

void ReadKeys(const Element& keys, ClipData& clip) {
    const bool onNode = keys.Has("node");
    // Equal answers mean that both attributes are there or neither is, so one test refuses both
    // cases.
    if (onNode == keys.Has("part")) keys.Fail("needs either a part or a node");
    for (const std::string& target : keys.Get<List<std::string>>(onNode ? "node" : "part")) {
        for (Track& track : Track::Read(keys, target, clip.length, clip.loop)) {
            (onNode ? clip.nodeTracks : clip.partTracks).push_back(std::move(track));
        }
    }
}

ClipEvent ReadEvent(const Element& event, float length) {
    event.Allow("at call");
    const auto time = event.Get<float>("at");
    if (time < 0 || time > length) event.Require("at").Fail("must lie within the clip");
    return {time, event.Get<std::string>("call")};
}

}  // namespace

AnimationClip AnimationClip::Find(std::string_view path) {
    return AssetCache<AnimationClip>::Find(path);
}

AnimationClip AnimationClip::Read(const Element& element) {
    constexpr float kShortest = 0.01f;
    if (element.tag != "clip") element.Fail("is not a clip");
    element.Allow("name length loop when on next");
    ClipData data;
    data.name = element.Get("name", data.name);
    data.length = element.Get("length", data.length);
    // Without a `loop` of its own, a clip that is triggered or leads on to another plays once, so
    // that its end can be reached.
    data.loop = element.Get("loop", !element.Has("on") && !element.Has("next"));
    // Playback::Step subtracts the length until the time falls below it, which would never end for
    // a looping clip of length 0.
    if (data.length < kShortest) element.Require("length").Fail("is too short");
    for (const Element& child : element.children) {
        if (child.tag == "keys") {
            ReadKeys(child, data);
        } else if (child.tag == "event") {
            data.events.push_back(ReadEvent(child, data.length));
        } else {
            child.Fail("cannot stand in a clip, which holds keys and events");
        }
    }
    // Playback walks the events with an index that only moves forward within a pass, so they must
    // be in order. The stable sort keeps events of equal time as they were written.
    std::ranges::stable_sort(data.events, {}, &ClipEvent::time);

    AnimationClip clip;
    clip.data_ = std::make_shared<const ClipData>(std::move(data));
    return clip;
}

const ClipData& AnimationClip::Data() const {
    if (!data_) ThrowNullFault();
    return *data_;
}

void ClipData::PosePart(std::string_view part, float time, PartPose& pose) const {
    for (const Track& track : partTracks) {
        // A property without a track keeps what the caller put into `pose`. If two tracks set the
        // same property of a part, the later one wins.
        if (track.target != part) continue;
        const Vec3 value = track.At(time);
        switch (track.property) {
            case Track::Property::Position: pose.position = value; break;
            case Track::Property::Rotation: pose.rotation = FromEuler(value); break;
            case Track::Property::Scale: pose.scale = value; break;
            case Track::Property::Active: pose.active = value.x > 0; break;
        }
    }
}

void ReadValue(const Attribute& from, AnimationClip& value) {
    value = AssetCache<AnimationClip>::Require(from);
}

}  // namespace fm
