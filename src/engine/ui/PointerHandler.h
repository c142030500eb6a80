#pragma once

#include "engine/ui/PointerEvent.h"

namespace fm {

/// A second base for a component that takes presses, in the UI or on a collider in the world:
///
///     class Chest : public Component, public PointerHandler {
///         void OnPointerClick(const PointerEvent&) override;
///     };
///
/// A press goes to every running handler of one node: the one that was hit, or the nearest above it that has any.
class PointerHandler {
public:
    /// While false, presses go on upwards as if it were not there.
    virtual bool HandlesPresses() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: let go anywhere, cancelled, or turned into another node's drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when it was let go over the node that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    PointerHandler();
    ~PointerHandler() = default;
};

/// The same for drags and the wheel, which find their node apart from presses.
class DragHandler {
public:
    virtual bool HandlesDrags() const { return true; }

    /// A press has landed that may become its drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In each frame of the drag, also when the pointer rests.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    DragHandler();
    ~DragHandler() = default;
};

}  // namespace fm
