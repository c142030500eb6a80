#pragma once

#include <optional>

#include "engine/ui/PointerEvent.h"

namespace fm {

/// What a touch at one point of the screen meets.
struct PointerHit {
    /// The front graphic that takes touches, or else the nearest collider; null if there is neither.
    Ref<Node> node;
    /// The node whose handlers would get the press; null if the touch would do nothing.
    Ref<Node> handler;
    bool isUi = false;
};

/// Hit tests for the UI and the world. Points are pixels from the lower left corner of the screen.
class Pointers {
public:
    static PointerHit HitTest(Vec2 point);
    /// The node of the front graphic that takes touches there, or null.
    static Ref<Node> UiAt(Vec2 point);
    /// Whether the primary pointer is over such a graphic.
    static bool IsOverUi();

    /// Whether a touch there would be handled by the widget that `node` is or is part of. For a node that belongs to
    /// no handler: whether it would land on it or below it.
    static bool Reaches(Vec2 point, const Node& node);
    /// A point on the screen at which a touch reaches `node`, its middle if that will do. None when the node is
    /// hidden, off the screen, clipped away or covered.
    static std::optional<Vec2> FindTouchPoint(const Node& node);

    /// Gives the event to the running handlers of that very node.
    static void Send(Ref<Node> node, PointerKind kind, const PointerEvent& event = {});
};

}  // namespace fm
