#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace fm {

struct Attribute;

/// A number that is drawn anew for each particle; written as "0.5" or "0.3 0.8".
struct Span {
    float low = 0;
    float high = 0;
};

void ReadValue(const Attribute& from, Span& value);

/// Where particles are born and which way they leave.
enum class EmitterShape { Cone, Sphere, Ring, Disc, Box };
constexpr std::string_view NamesOf(EmitterShape) {
    return "cone sphere ring disc box";
}

/// One particle at one moment, in its emitter's space.
struct Particle {
    /// When it was born, in seconds since the effect began.
    double birth = 0;
    Vec3 position;
    Vec3 velocity;
    /// What gravity has added to both, in the world's directions.
    Vec3 fall;
    Vec3 fallVelocity;
    float size = 0;
    float angle = 0;
    /// What a model turns about.
    Vec3 axis;
    Color color;
};

/// The rules of an effect; docs/particles.md explains each. A particle's whole life follows from them and a seed, so
/// nothing is stepped or stored, and an effect that is not drawn costs nothing.
struct Emitter {
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float spread = 25;
    Vec3 box;

    Span life{1, 1};
    Span speed;
    Vec3 drift;
    float gravity = 0;
    float drag = 0;
    float flutter = 0;
    Span angle;
    Span spin;

    float startSize = 0.05f;
    float sizeJitter = 0;
    List<float> sizes;
    List<Color> palette;
    List<Color> colors;
    List<float> alphas;

    /// The seconds from the start until no more are born; infinite for a loop.
    double EmissionEnd() const { return loop ? INFINITY : delay + (rate > 0 ? duration : 0); }

    /// Those that live `time` seconds after the start and were born by `lastBirth`.
    std::vector<Particle> Alive(double time, double lastBirth, std::uint64_t seed) const;
};

}  // namespace fm
