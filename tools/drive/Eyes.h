#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// What a player could see. Points and rectangles are the engine's: pixels from the lower left corner.

namespace fm {

/// A text on the screen, as `screen` lists it.
struct SeenText {
    Ref<Node> node;
    std::string text;
    Rect rect;
    bool clipped = false;
};

/// Something that takes presses and that a touch can reach now.
struct SeenButton {
    Ref<Node> node;
    Rect rect;
    /// Where a touch reaches it.
    Vec2 point;
    bool enabled = true;
};

/// Between the engine's points and those of scripts, which count from the top left corner.
Vec2 FlipY(Vec2 point);

/// The active nodes whose path ends in `target`, in scene order. "(Clone)" may be left out of a name, and "#2" at the
/// end keeps only the second of them.
List<Ref<Node>> FindNodes(std::string_view target);
/// The first of those. Throws a `CommandError` if there is none.
Ref<Node> FindOneNode(std::string_view target);

/// Whether it is on the screen, and neither faded nor clipped away. Something else may cover it.
bool IsVisible(const Ref<Node>& node);

/// The texts on the screen, in scene order.
List<SeenText> VisibleTexts();
/// Whether a handler of presses sits on the node itself.
bool TakesPresses(const Node& node);
/// All that takes presses and that a touch can reach now, in the UI and in the world.
List<SeenButton> ReachableButtons();

/// An indented line for each node, with its components and its place.
std::vector<std::string> DescribeTree(const Node& top, bool withInactive);

}  // namespace fm
