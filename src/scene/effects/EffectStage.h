#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class Node;

/// What all effects need of the scene: where they are kept, how they are shown, and where rewards land.
class EffectStage {
public:
    static constexpr std::string_view kCoinCounter = "totalCoinNumTxt";
    static constexpr std::string_view kGemCounter = "totalGemNumTxt";
    /// The step by which a flight keeps in front of the pages.
    static constexpr Vec3 kInFront{0, 0, -1};

    /// The scene's object of that template, or else a new, hidden one under "EffectNode".
    static Ref<Node> FindOrMake(std::string_view templatePath);
    /// Plays an effect from its start. One of the UI layer is drawn over all pages.
    static void Show(Ref<Node> effect);
    /// Where something that is at `from` lands on a counter of the top bar. Without the bar it is the middle of the
    /// screen.
    static Vec3 LandingPoint(std::string_view counterName, Vec3 from);
    static void PlayLandingSound();
    /// Puts a build's dust and firework over `target`, `towardsCamera` nearer the camera and `above` higher, both
    /// facing it, and starts the dust; the firework waits, hidden, for its moment. A play over a running one starts
    /// again.
    static void PlaceBuildEffect(const Ref<Node>& dust, const Ref<Node>& firework, Vec3 target, float towardsCamera,
                                 float above);
};

}  // namespace fm
