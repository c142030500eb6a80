#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace fm {

class Node;

/// What a `PointerHandler` can be told.
enum class PointerKind { Down, Up, Click };
constexpr std::string_view NamesOf(PointerKind) {
    return "down up click";
}

/// The primary pointer at the moment of an event. Positions are pixels from the lower left corner of the screen.
struct PointerEvent {
    Vec2 position;
    /// Since the last event of this press.
    Vec2 delta;
    Vec2 pressPosition;
    /// The graphic's or collider's node that the press landed on, which may lie below the handler's.
    Ref<Node> hit;
    /// In notches, for `OnWheel`.
    float wheel = 0;
};

}  // namespace fm
