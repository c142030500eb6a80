#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {

class CameraActionMgr;
class Node;

/// What the tutorial's chains share: how a step is written down and shown, and their reach into the scene.
namespace guide {

/// A step shown with the usual choices: opened with animation, hiding its speech before its action, hand and ring.
struct Step {
    int id;
    std::string text;
    int face = 1;
    Ref<Node> hole = nullptr;
    std::function<void()> action = {};
    std::string tag = "";
    bool showTween = true;
    bool hiddenTween = true;
    float scale = 1;
    GuideShowType type = GuideShowType::Default;
    /// Only the hole can end the step, so it cannot show without what the hole is over.
    bool pointsAt = false;
};

/// Shows the step on the overlay; a step that only its hole could end and that has nothing to point at closes.
void Show(UIGuide& guide, Step step);

Ref<CameraActionMgr> Rig();
void StopFollow();
/// The scene's arrow over one of its anchors, and the anchor's node.
void ShowArrow(int anchor);
void HiddenArrow();
Ref<Node> ArrowAnchor(int anchor);

// Arrow anchors.
constexpr int kAnchorFarm = 1, kAnchorVending = 2, kAnchorPark = 3, kAnchorGate = 4;
/// The pause before a speech that follows a camera move.
constexpr float kAfterMoveDelay = 1;
// The step ids stored once the opening is over, and for a player who has named the farm.
constexpr int kAfterNaming = 90;

}  // namespace guide
}  // namespace fm
