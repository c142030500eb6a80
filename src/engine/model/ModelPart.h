#pragma once

#include <string>

#include "engine/core/Math.h"

namespace fm {

/// How far a part is from its rest, in its own space.
struct PartPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool active = true;
};

/// An endless movement that needs no clip.
struct PartMotion {
    /// Degrees a second.
    Vec3 spin;
    // How far it moves, turns and grows each way, once a period.
    Vec3 bob;
    Vec3 sway;
    Vec3 pulse;
    float period = 2;
    /// The share of a period by which it is ahead.
    float phase = 0;

    bool IsStill() const { return spin == Vec3() && bob == Vec3() && sway == Vec3() && pulse == Vec3(); }
    Mat4 At(double seconds) const;
};

/// A piece of a model that moves as one. Its shapes are kept by the model only until it has been meshed.
struct ModelPart {
    std::string name;
    /// An earlier part of the model; -1 for the first, which holds all that does not move.
    int parent = -1;
    /// Into the parent's space.
    Mat4 rest;
    /// Whether it shows while no clip says otherwise.
    bool active = true;
    PartMotion motion;
};

}  // namespace fm
