/*
 * Turns elapsed seconds into a part's matrix, with one sine wave driving bob, sway and pulse
 * together.
 */
#include "engine/model/ModelPart.h"

#include <numbers>

namespace fm {

Mat4 PartMotion::At(double seconds) const {
    const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * (seconds / period + phase)));
    // Wrapped to one turn in double before it narrows to float, so the angle stays exact over long
    // times.
    const Vec3 spun(glm::mod(glm::dvec3(spin) * seconds, 360.0));
    return Compose(bob * wave, FromEuler(spun + sway * wave), Vec3(1) + pulse * wave);
}

}  // namespace fm
