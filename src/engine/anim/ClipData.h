#pragma once

#include <string>
#include <vector>

#include "engine/anim/Track.h"

namespace fm {

struct PartPose;

/// A moment of a clip at which a method of the components on the playing node is called.
struct ClipEvent {
    float time = 0;
    std::string method;
};

/// What an `AnimationClip` stands for.
struct ClipData {
    std::string name;
    float length = 1;
    bool loop = true;
    std::vector<Track> partTracks;
    std::vector<Track> nodeTracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    void PosePart(std::string_view part, float time, PartPose& pose) const;
};

}  // namespace fm
