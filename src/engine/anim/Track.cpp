/*
 * Reads key frames from a `<keys>` element and samples them. Read makes a track for each property
 * given, and its helpers see to it that a track has at least one value and exactly one time for
 * each. At relies on that: it finds the keys on either side of a time, shapes the fraction between
 * them and blends, going round the end of the list when the track loops.
 */
#include "engine/anim/Track.h"

#include "engine/assets/Element.h"

namespace fm {
namespace {

float Shaped(KeyEase ease, float t) {
    switch (ease) {
        // Starts and ends with no speed: a quarter of the way in time is 0.15625 of the way in
        // value.
        case KeyEase::Smooth: return t * t * (3 - 2 * t);
        case KeyEase::In: return t * t;
        case KeyEase::Out: return t * (2 - t);
        case KeyEase::Step: return 0;
        // Linear, and also Spline, whose curve needs the plain fraction.
        default: return t;
    }
}

/// The curve from `b` to `c` that comes from `a` and goes on to `d`.
Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Gives `b` at 0 and `c` at 1. The slope at `b` is half of `c - a`, so evenly spaced stretches
    // meet without a kink.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

std::vector<Vec3> ReadValues(const Attribute& from, Track::Property property) {
    List<Vec3> values;
    if (property == Track::Property::Active) {
        List<bool> flags;
        ReadValue(from, flags);
        for (const bool flag : flags) values.emplace_back(flag ? 1 : 0);
    } else {
        ReadValue(from, values);
    }
    if (values.empty()) from.Fail("needs at least one key");
    return values;
}

std::vector<float> ReadTimes(const Element& keys, std::size_t count, float length, bool loop) {
    // A single key is a constant, so `at` is not looked at. This also keeps the division by `count
    // - 1` below from being by zero.
    if (count == 1) return {0};
    if (const Attribute* at = keys.Find("at")) {
        const auto times = keys.Get<List<float>>("at");
        if (times.size() != count) at->Fail("needs as many times as there are keys");
        // Equal times pass and make the value jump at that moment.
        if (!std::ranges::is_sorted(times) || times.front() < 0 || times.back() > length) {
            at->Fail("must rise from 0 to at most the clip's length");
        }
        return times;
    }
    std::vector<float> times;
    // A loop needs one more gap, for the way back to the first key. Four keys over 1 second stand
    // at 0, 0.25, 0.5 and 0.75 if it loops, else at 0, 1/3, 2/3 and 1.
    const auto gaps = static_cast<float>(loop ? count : count - 1);
    for (std::size_t i = 0; i < count; ++i) times.push_back(length * (static_cast<float>(i) / gaps));
    return times;
}

}  // namespace

Vec3 Track::At(float time) const {
    const bool loops = period > 0;
    // `glm::mod` rounds down, so a negative phase also lands between 0 and the period.
    if (loops) time = glm::mod(time + shift, period);
    const int count = static_cast<int>(times.size());
    // The first key later than `time`: 0 if all are later, `count` if none is.
    const int next = static_cast<int>(std::ranges::upper_bound(times, time) - times.begin());
    const auto value = [&](int key) {
        // `key` runs from -2 to `count + 1`. Adding twice the count keeps the remainder from being
        // negative even with one key. Without a loop the end keys repeat, which gives Spline its
        // outer points.
        return values[loops ? (key + 2 * count) % count : std::clamp(key, 0, count - 1)];
    };
    if (!loops && (next == 0 || next == count)) return value(next);

    // Past the last key of a loop, the first one counts as a period later. With keys at 0.1 and
    // 0.6 and a period of 1, time 0.9 lies between 0.6 and 1.1, so the fraction is 0.6.
    const float start = next > 0 ? times[next - 1] : times.back() - period;
    const float end = next < count ? times[next] : times.front() + period;
    const float t = end > start ? Shaped(ease, (time - start) / (end - start)) : 0;
    if (ease == KeyEase::Spline) return Spline(value(next - 2), value(next - 1), value(next), value(next + 1), t);
    return Lerp(value(next - 1), value(next), t);
}

std::vector<Track> Track::Read(const Element& keys, std::string_view target, float length, bool loop) {
    keys.Allow("part node at ease phase pos rot scale active");
    constexpr std::pair<std::string_view, Property> kProperties[] = {{"pos", Property::Position},
                                                                     {"rot", Property::Rotation},
                                                                     {"scale", Property::Scale},
                                                                     {"active", Property::Active}};
    std::vector<Track> tracks;
    for (const auto& [name, property] : kProperties) {
        const Attribute* attribute = keys.Find(name);
        if (!attribute) continue;
        Track& track = tracks.emplace_back(std::string(target), property);
        // Active switches at its keys whatever `ease` says, which then holds for the other
        // properties of the element.
        track.ease = property == Property::Active ? KeyEase::Step : keys.Get("ease", track.ease);
        track.values = ReadValues(*attribute, property);
        track.times = ReadTimes(keys, track.values.size(), length, loop);
        track.period = loop ? length : 0;
        // `phase` is a part of the length: 0.25 in a clip of 2 seconds puts the track 0.5 seconds
        // ahead.
        track.shift = keys.Get("phase", 0.0f) * length;
        track.where = keys.where;
    }
    if (tracks.empty()) keys.Fail("needs pos, rot, scale or active");
    return tracks;
}

}  // namespace fm
