/*
 * Computes the particles that are alive at a given time from nothing but the emitter's settings,
 * the time and a seed. `Alive` works out which births can still matter, and `Live` rebuilds each
 * particle from its number, using closed formulas for its motion. No particle is stored between
 * calls, so time may jump or run backwards and the same input gives the same picture.
 */
#include "engine/particles/Emitter.h"

#include "engine/assets/Element.h"
#include "engine/core/Random.h"

namespace fm {
namespace {

/// Keeps a slip in an asset from stalling the frame.
constexpr std::size_t kMostParticles = 1000;
constexpr float kFullTurn = glm::two_pi<float>();

float Pick(Random& random, Span span) {
    return Lerp(span.low, span.high, random.Value());
}

/// Keys are spread evenly over a life.
template <class T>
T OverLife(const List<T>& keys, float share, T fallback) {
    if (keys.empty()) return fallback;
    // Three keys and a share of 0.75 give place 1.5, halfway between the second and third. A
    // single key blends with itself.
    const float place = share * static_cast<float>(keys.Count() - 1);
    const int key = ToInt(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.Count() - 1)], place - static_cast<float>(key));
}

/// A direction within `degrees` of up, every one as likely as another.
Vec3 PickDirection(Random& random, float degrees) {
    const float around = random.Value() * kFullTurn;
    // Equal steps in height cover equal areas of a sphere, hence the even spread. 60 degrees gives
    // heights from 0.5 to 1, and 180 the whole sphere.
    const float y = Lerp(1.0f, std::cos(glm::radians(degrees)), random.Value());
    // Rounding may push the difference just below zero, where the root would be NaN.
    const float out = std::sqrt(std::max(1 - y * y, 0.0f));
    return {out * std::cos(around), y, out * std::sin(around)};
}

/// Where a particle starts, and the way it leaves.
Ray PickStart(const Emitter& emitter, float around, Random& random) {
    // The root spreads points evenly over a disc: a value of 0.25 gives half the radius, within
    // which lies a quarter of the area.
    const float reach = emitter.radius * std::sqrt(random.Value());
    const Vec3 level(std::cos(around), 0, std::sin(around));
    const Vec3 upright(level.x, level.z, 0);
    switch (emitter.shape) {
        case EmitterShape::Cone: return {level * reach, PickDirection(random, emitter.spread)};
        case EmitterShape::Ring: return {level * emitter.radius, level};
        case EmitterShape::Disc: return {upright * reach, upright};
        case EmitterShape::Sphere: {
            const Vec3 direction = PickDirection(random, 180);
            return {direction * reach, direction};
        }
        case EmitterShape::Box: {
            const Vec3 share{random.Value(), random.Value(), random.Value()};
            return {(share - 0.5f) * emitter.box, PickDirection(random, emitter.spread)};
        }
    }
    return {};
}

// The order of the random draws is part of the result: a draw added or moved changes everything
// drawn after it, in every frame alike.
std::optional<Particle> Live(const Emitter& emitter, double birth, double time, std::uint64_t seed,
                             std::int64_t number) {
    constexpr std::uint64_t kScatter = 0xD1B54A32D192ED03;
    Random random(seed + static_cast<std::uint64_t>(number) * kScatter);
    const auto age = static_cast<float>(time - birth);
    const float life = Pick(random, emitter.life);
    if (age < 0 || age >= life) return std::nullopt;
    const float share = age / life;

    // Steps of the golden angle spread even a few particles all the way round.
    constexpr double kGoldenTurn = 0.381966;
    // Halving drops the bit that separates bursts from the stream, so neighbours in either are one
    // step apart. The seed's own value turns the whole pattern.
    const double turns = static_cast<double>(number / 2) * kGoldenTurn + Random(seed).Value();
    const Ray start = PickStart(emitter, static_cast<float>(glm::fract(turns)) * kFullTurn, random);
    const float speed = Pick(random, emitter.speed);
    const float slowed = std::exp(-emitter.drag * age);
    // Distance is the integral of the slowing speed, and `sinking` the integral of that distance.
    // Drag 2 at age 1 gives about 0.43 and 0.28, against 1 and 0.5 without drag, which needs its
    // own formula to avoid dividing by zero.
    const float travel = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
    const float sinking = emitter.drag > 0 ? (age - travel) / emitter.drag : age * age / 2;
    const float swing = random.Value() * kFullTurn + age * random.Range(3.0f, 6.0f);

    Particle particle{.birth = birth};
    particle.position = start.At(speed * travel) + emitter.drift * age +
                        emitter.flutter * share * Vec3(std::sin(swing), 0, std::cos(swing));
    particle.velocity = start.direction * (speed * slowed) + emitter.drift;
    particle.fall = kUp * (-emitter.gravity * sinking);
    particle.fallVelocity = kUp * (-emitter.gravity * travel);
    particle.size =
        emitter.startSize * (1 + emitter.sizeJitter * random.Range(-1.0f, 1.0f)) * OverLife(emitter.sizes, share, 1.0f);
    particle.angle = Pick(random, emitter.angle);
    particle.angle += Pick(random, emitter.spin) * age;
    particle.axis = PickDirection(random, 180);
    particle.color = OverLife(emitter.colors, share, kWhite);
    particle.color.a *= OverLife(emitter.alphas, share, 1.0f);
    // The palette draws last, so adding one leaves a particle's other traits as they were.
    if (!emitter.palette.empty())
        particle.color = particle.color * emitter.palette[random.Range(0, emitter.palette.Count())];
    return particle;
}

}  // namespace

void ReadValue(const Attribute& from, Span& value) {
    Vec2 ends;
    ReadValue(from, ends);
    // Equal ends are accepted and stand for a fixed value.
    if (ends.y < ends.x) from.Fail("must give the lower number first");
    value = {ends.x, ends.y};
}

std::vector<Particle> Emitter::Alive(double time, double lastBirth, std::uint64_t seed) const {
    std::vector<Particle> particles;
    const auto add = [&](double birth, std::int64_t number) {
        if (auto particle = Live(*this, birth, time, seed, number)) particles.push_back(*particle);
    };
    const auto hasRoom = [&] { return particles.size() < kMostParticles; };
    // Both bounds count from the end of the delay. At time 5, with a longest life of 2 and a delay
    // of 1, births from 2 to 4 matter. A prewarmed loop may reach back before 0, by one longest
    // life.
    const double oldest = std::max(time - life.high - delay, loop && prewarm ? -life.high : 0.0);
    const double newest = std::min({time, lastBirth, EmissionEnd()}) - delay;

    // Bursts take the odd numbers and the stream the even ones, so that no two share a seed.
    if (burst > 0 && duration > 0) {
        // Without `loop` only cycle 0 bursts. With it, a duration of 2 and the bounds 2 and 4 give
        // cycles 1 and 2.
        const std::int64_t last = std::min(ToInt64(std::floor(newest / duration)), loop ? INT64_MAX : 0);
        for (std::int64_t cycle = ToInt64(std::ceil(oldest / duration)); cycle <= last; ++cycle) {
            const double birth = delay + static_cast<double>(cycle) * duration;
            for (int i = 0; i < burst && hasRoom(); ++i) add(birth, (cycle * burst + i) * 2 + 1);
        }
    }
    if (rate > 0) {
        // Starting at the oldest birth that matters keeps the cost from growing with time. The
        // upper end is left out: rate 10 up to 1 gives numbers 0 to 9. Bursts have already taken
        // their room, and when it runs out the latest births are dropped.
        for (std::int64_t i = ToInt64(std::ceil(oldest * rate)); static_cast<double>(i) < newest * rate && hasRoom();
             ++i) {
            add(delay + static_cast<double>(i) / rate, i * 2);
        }
    }
    return particles;
}

}  // namespace fm
