#pragma once

namespace fm {

/// How a tween's progress follows its time.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, InQuint, InOutQuint, InCirc, InBack, OutBack };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The progress at `time`: exactly 0 up to time 0 and exactly 1 from time 1. The back eases overshoot in between.
float Eased(Ease ease, float time);

}  // namespace fm
