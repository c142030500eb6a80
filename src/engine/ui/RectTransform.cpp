/*
 * Keeps a node's local position and `rect_` in step with its parent's rectangle. The setters
 * change anchors, pivot or size delta and end in `Apply`, which records the placement, moves the
 * node and works out the rectangle. If that changed, `Apply` goes on to the children already
 * placed, so a resize runs down the tree. `rect_` is in the node's own space, with the pivot at
 * the origin.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace fm {

static void ReadValue(const Attribute& from, std::optional<Vec2>& value) {
    // `emplace` marks the value as written, which lets `OnLoaded` tell a given pivot from none.
    ReadValue(from, value.emplace());
}

namespace {

template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    // All four corners are needed because the map may rotate. Turned by 45 degrees, the lower left
    // and upper right corners of a square lie one above the other and would give a box without
    // width.
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 mapped = map(Vec3(corner, 0));
        box = {glm::min(box.min, mapped), glm::max(box.max, mapped)};
    }
    return box;
}

/// What hangs from an edge of its parent has its pivot on that edge, so that it stays inside.
Vec2 NaturalPivot(const Anchors& anchors) {
    Vec2 pivot(0.5f);
    for (const int axis : {0, 1}) {
        const float anchor = anchors.min[axis];
        if (!anchors.Stretches(axis) && (anchor == 0 || anchor == 1)) pivot[axis] = anchor;
    }
    return pivot;
}

}  // namespace

void RectTransform::Describe(Schema& schema) {
    schema.Field("at", &RectTransform::writtenAt_);
    schema.Field("size", &RectTransform::sizeDelta_);
    schema.Field("anchor", &RectTransform::anchors_);
    schema.Field("pivot", &RectTransform::writtenPivot_);
    schema.Field("inset", &RectTransform::writtenInsets_);
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Node> parent) {
    const Ref<Node> node = Node::Create(std::move(name), parent);
    node->SetLayer(kUiLayer);
    const Ref<RectTransform> rect = node->Add<RectTransform>();
    rect->SetAnchoredPosition({});
    return rect;
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = node->LocalPosition();
    if (!placement_) return local - AnchorPoint(ParentRect());
    const auto& [anchorPoint, anchoredPosition] = *placement_;
    // An exact match returns the stored value, free of the rounding of a subtraction. Otherwise
    // something moved the node itself, and the offset is taken from the anchor point of the last
    // placement, even if the parent has been resized since.
    return local == anchorPoint + anchoredPosition ? anchoredPosition : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Apply(position, ParentRect());
}

void RectTransform::SetSize(Vec2 size) {
    // With anchors from 0 to 1 in a parent 400 wide, a width of 300 gives a delta of -100. With
    // both anchors at one place the delta is the size itself.
    SetSizeDelta(size - ParentRect().Size() * (anchors_.max - anchors_.min));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    // Read before the change, since without a placement it is worked out from the current anchors
    // and pivot.
    const Vec2 position = AnchoredPosition();
    anchors_ = anchors;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 position = AnchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(position);
}

void RectTransform::Fill(const Insets& insets) {
    anchors_ = Anchors::Fill();
    sizeDelta_ = -insets.Total();
    // With a low inset of 10, a total of 40 and a pivot of 0.5 this is -10. In a parent from -200
    // to 200 the width is 360, so it spans -190 to 170 and leaves gaps of 10 and 30.
    SetAnchoredPosition(insets.Low() - insets.Total() * pivot_);
}

void RectTransform::Place(const Rect& area) {
    const Rect parent = ParentRect();
    // Rounding must not pass for a new size, or layouts that depend on each other would never rest.
    constexpr float kSameSize = 0.01f;
    const Vec2 delta = area.Size() - parent.Size() * (anchors_.max - anchors_.min);
    for (const int axis : {0, 1}) {
        if (std::abs(delta[axis] - sizeDelta_[axis]) > kSameSize) sizeDelta_[axis] = delta[axis];
    }
    // The pivot's place within the area, measured from the anchor point.
    Apply(area.min + area.Size() * pivot_ - AnchorPoint(parent), parent);
}

Rect RectTransform::RectIn(const Node& space) const {
    // The short way spares the common case the rounding of a trip through the world.
    if (node->Parent().Get() == &space) {
        return BoxAround(rect_, [&](Vec3 point) {
            return node->LocalPosition() + node->LocalRotation() * (point * node->LocalScale());
        });
    }
    return BoxAround(rect_, [&](Vec3 point) { return space.ToLocal(node->ToWorld(point)); });
}

Rect RectTransform::WorldRect() const {
    return BoxAround(rect_, [&](Vec3 point) { return node->ToWorld(point); });
}

Rect RectTransform::ScreenRect() const {
    if (node->GetInParents<Canvas>()) {
        return BoxAround(rect_, [&](Vec3 point) { return Canvas::UiToScreen(node->ToWorld(point)); });
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    return BoxAround(rect_, [&](Vec3 point) { return camera->WorldToScreen(node->ToWorld(point)); });
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const {
    return node->ToLocal(Canvas::ScreenToUi(pixels));
}

void RectTransform::OnCreate() {
    // One that is already placed is left alone; otherwise the node's present position is adopted.
    if (!placement_) SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::OnLoaded() {
    pivot_ = writtenPivot_.value_or(NaturalPivot(anchors_));
    const Insets& insets = writtenInsets_;
    Vec2 position = writtenAt_ + Vec2(node->LocalPosition());
    for (const int axis : {0, 1}) {
        if (anchors_.Stretches(axis)) sizeDelta_[axis] = -insets.Total()[axis];
        const float along = anchors_.Stretches(axis) ? pivot_[axis] : anchors_.min[axis];
        // With insets of 10 below and 30 above, an anchor of 0 moves it by 10, an anchor of 1 by
        // -30 and one of 0.5 by -10. A stretched axis uses the pivot instead, as `Fill` does.
        position[axis] += insets.Low()[axis] - insets.Total()[axis] * along;
    }
    SetAnchoredPosition(position);
}

void RectTransform::OnCloned(const Component& original) {
    const auto& source = static_cast<const RectTransform&>(original);
    pivot_ = source.pivot_;
    rect_ = source.rect_;
    placement_ = source.placement_;
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    // The old anchor point belongs to the former parent. Without it the anchored position is
    // worked out afresh against the new one; if the pose was not kept, the anchored position
    // carries over instead.
    if (keptWorldPose) placement_.reset();
    SetAnchoredPosition(AnchoredPosition());
}

Rect RectTransform::ParentRect() const {
    const Ref<Node> parent = node->Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

void RectTransform::Apply(Vec2 anchoredPosition, const Rect& parent) {
    // Read before `placement_` is set. A first result equal to the default `rect_` must still be
    // reported and passed on.
    const bool isFirst = !placement_;
    placement_ = {AnchorPoint(parent), anchoredPosition};
    node->SetLocalPosition(Vec3(placement_->anchorPoint + anchoredPosition, node->LocalPosition().z));

    const Vec2 size = parent.Size() * (anchors_.max - anchors_.min) + sizeDelta_;
    const Rect rect{-size * pivot_, size * (1.0f - pivot_)};
    // A mere move ends here, as children are placed in this node's own space.
    if (rect == rect_ && !isFirst) return;
    rect_ = rect;
    Layout::NoteResized(*node);
    for (const auto& child : node->ChildList()) {
        // A child that was never placed reads this rectangle when its turn comes.
        const Ref<RectTransform> below = child->Get<RectTransform>();
        // The child still holds its old anchor point, so it reads its offset from before the
        // resize and takes that to the new one.
        if (below && below->placement_) below->Apply(below->AnchoredPosition(), rect_);
    }
}

}  // namespace fm
