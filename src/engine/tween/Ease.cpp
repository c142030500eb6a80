/*
 * Maps a tween's time to its progress with one formula for each ease. Both ends are settled before
 * any formula runs, so rounding cannot leave a tween just short of its goal.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace fm {
namespace {

/// Makes the back eases overshoot by a tenth.
constexpr float kBackPull = 1.70158f;

float InQuint(float t) {
    return t * t * t * t * t;
}

float InBack(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return time * time;
        case Ease::OutQuad: return time * (2 - time);
        case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * time)) / 2;
        case Ease::InQuint: return InQuint(time);
        // The second half mirrors the first: 0.25 gives about 0.016 and 0.75 about 0.984.
        case Ease::InOutQuint: return time < 0.5f ? InQuint(2 * time) / 2 : 1 - InQuint(2 - 2 * time) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - time * time);
        case Ease::InBack: return InBack(time);
        case Ease::OutBack: return 1 - InBack(1 - time);
    }
    return time;
}

}  // namespace fm
