#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

class RectTransform;

/// A window onto a larger rectangle, moved by dragging or by the wheel. It clips its content and takes touches all
/// over its viewport. A drag cancels the press of a button inside.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Schema& schema);

    /// May be swapped, resized or moved at any time. Content smaller than the viewport rests where its pivot says.
    Ref<RectTransform> content;
    /// The view's own rectangle unless the template has one of this name.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, from where it springs back.
    bool elastic = true;
    bool inertia = true;

    /// How far it is scrolled, from 0 at the left and the top to 1 at the right and the bottom.
    Vec2 Position() const;
    /// Settles the layouts first, and stops any movement.
    void SetPosition(Vec2 fraction);
    void StopMovement();

    bool HandlesDrags() const override { return static_cast<bool>(content); }
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    const RectTransform& View() const;
    /// 1 on each axis that scrolls, else 0.
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The moves of the content, in the viewport's space, after which it leaves no gap.
    Rect Leeway() const;
    /// The shortest of those moves.
    Vec2 WayBack() const;
    void MoveContent(Vec2 by);

    Vec2 velocity_;
    /// Of the wheel's movement, what is still to be shown.
    Vec2 wheelTravel_;
    /// How far past the end the pointer has pulled, of which the content follows only a part.
    Vec2 pull_;
    bool dragging_ = false;
};

}  // namespace fm
