#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Math.h"

namespace fm {

struct Element;

/// How a value goes from one key to the next.
enum class KeyEase { Smooth, Linear, In, Out, Step, Spline };
constexpr std::string_view NamesOf(KeyEase) {
    return "smooth linear in out step spline";
}

/// The keys of one property of one part or node.
struct Track {
    enum class Property { Position, Rotation, Scale, Active };

    /// The name of a part, or the path of a node.
    std::string target;
    Property property = Property::Position;
    KeyEase ease = KeyEase::Smooth;
    /// Rising, in seconds; one for each value.
    std::vector<float> times;
    /// Rotations are angles, so a key may turn further than once round. Active is 1 or 0.
    std::vector<Vec3> values;
    /// For a looping clip its length, over which the last key leads back to the first; else 0.
    float period = 0;
    /// The seconds by which a looping track is ahead.
    float shift = 0;
    SourceLocation where;

    Vec3 At(float time) const;

    /// One track for each property that a `<keys>` element sets.
    static std::vector<Track> Read(const Element& keys, std::string_view target, float length, bool loop);
};

}  // namespace fm
