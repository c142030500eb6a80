#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace fm {

/// Gives its node a rectangle, placed against the rectangle of its parent and following that one's size.
///
/// The node's origin is the pivot. The anchored position and the node's local x and y are two views of one thing, so
/// either may be set or tweened, and so may the world position.
class RectTransform final : public Component {
public:
    static void Describe(Schema& schema);

    /// A new node on the UI layer, centred in its parent.
    static Ref<RectTransform> Create(std::string name, Ref<Node> parent);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// In the node's own space.
    const Rect& LocalRect() const { return rect_; }
    Vec2 Size() const { return rect_.Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }

    /// By how much it is larger than the span of its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    // Both keep the anchored position and the size delta.
    const Anchors& GetAnchors() const { return anchors_; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// Stretches it over its parent.
    void Fill(const Insets& insets = {});
    /// Moves and sizes it to cover `area` of its parent's space, whatever its anchors and pivot.
    void Place(const Rect& area);

    /// The upright box around it in another node's space. It need not be active.
    Rect RectIn(const Node& space) const;
    Rect WorldRect() const;
    /// In pixels from the lower left corner of the screen; under no canvas, as the main camera sees it.
    Rect ScreenRect() const;
    /// A point of the screen in the node's own space, for a rectangle under a canvas.
    Vec2 ScreenToLocal(Vec2 pixels) const;

protected:
    void OnCreate() override;
    void OnLoaded() override;
    void OnCloned(const Component& original) override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    /// The parent's rectangle, or a point at the origin.
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Apply(Vec2 anchoredPosition, const Rect& parent);

    Anchors anchors_;
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    Rect rect_{Vec2(-50), Vec2(50)};

    /// How it was last placed. While the node stays there, the anchored position reads back exactly as it was set.
    struct Placement {
        Vec2 anchorPoint;
        Vec2 anchoredPosition;
    };
    std::optional<Placement> placement_;

    // Only what a template wrote; `OnLoaded` turns these into the state above.
    Vec2 writtenAt_;
    Insets writtenInsets_;
    std::optional<Vec2> writtenPivot_;
};

}  // namespace fm
