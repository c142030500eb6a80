#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

namespace fm {
namespace {

// Rates are per second, and lengths are in the canvas's units.
constexpr float kGlideDecay = 2.2f;
constexpr float kOverrunDecay = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kVelocityFollowRate = 20;
constexpr float kSlowestGlide = 12;
constexpr float kWheelNotch = 160;
constexpr float kAtRest = 0.05f;
/// The share of a short pull past the end that the content follows.
constexpr float kGive = 0.55f;

/// The share of a distance that one frame covers when closing in at `rate`.
float Share(float rate) {
    return 1 - std::exp(-rate * Time::Delta());
}

Vec2 Approach(Vec2 distance, float rate) {
    return glm::length(distance) < 1 ? distance : distance * Share(rate);
}

/// How far the content follows a pull past its end: ever less, and never a whole view.
Vec2 Stretch(Vec2 pull, Vec2 view) {
    return pull * kGive / (1.0f + glm::abs(pull) * kGive / view);
}

Vec2 PullFor(Vec2 stretch, Vec2 view) {
    constexpr float kLeastSlack = 0.01f;
    return stretch / kGive / glm::max(1.0f - glm::abs(stretch) / view, kLeastSlack);
}

Vec2 Within(Vec2 move, const Rect& leeway) {
    return glm::min(glm::max(move, leeway.min), leeway.max);
}

}  // namespace

void ScrollView::Describe(Schema& schema) {
    schema.OptionalField("content", &ScrollView::content);
    schema.OptionalField("viewport", &ScrollView::viewport);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("elastic", &ScrollView::elastic);
    schema.Field("inertia", &ScrollView::inertia);
}

Vec2 ScrollView::Position() const {
    const Rect leeway = Leeway();
    const Vec2 range = leeway.Size();
    return {range.x > kAtRest ? leeway.max.x / range.x : 0, range.y > kAtRest ? -leeway.min.y / range.y : 0};
}

void ScrollView::SetPosition(Vec2 fraction) {
    Layout::Rebuild(*node);
    StopMovement();
    const Rect leeway = Leeway();
    MoveContent({Lerp(leeway.max.x, leeway.min.x, fraction.x), Lerp(leeway.min.y, leeway.max.y, fraction.y)});
}

void ScrollView::StopMovement() {
    velocity_ = {};
    wheelTravel_ = {};
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    dragging_ = true;
    pull_ = PullFor(-WayBack(), glm::max(View().Size(), 1.0f));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !dragging_) return;
    const RectTransform& view = View();
    const Vec2 step = (view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta)) * Axes();
    const Vec2 wanted = WayBack() + pull_ + step;
    const Vec2 allowed = Within(wanted, Leeway());
    pull_ = elastic ? (wanted - allowed) * Axes() : Vec2{};
    MoveContent(allowed + Stretch(pull_, glm::max(view.Size(), 1.0f)));
    if (inertia && Time::Delta() > 0) velocity_ = Lerp(velocity_, step / Time::Delta(), Share(kVelocityFollowRate));
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const float travel = event.wheel * kWheelNotch;
    velocity_ = {};
    wheelTravel_ = Within(wheelTravel_ + (vertical ? Vec2(0, -travel) : Vec2(travel, 0)), Leeway()) * Axes();
}

void ScrollView::OnCreate() {
    const Ref<Node> window = View().node;
    window->GetOrAdd<Clip>();
    window->GetOrAdd<HitArea>();
}

void ScrollView::OnLateUpdate() {
    if (!content || dragging_) return;
    const bool isMoving = velocity_ != Vec2{} || wheelTravel_ != Vec2{};
    // While the view is scaled to nothing, as a popup is when it opens, its space cannot be measured.
    const Vec3 scale = node->WorldScale();
    if (scale.x == 0 || scale.y == 0 || (!isMoving && glm::length(WayBack()) < kAtRest)) return;

    // The content may be out of bounds only because its layout has yet to catch up.
    Layout::Settle();
    const Vec2 wheelStep = Approach(wheelTravel_, kWheelRate);
    wheelTravel_ -= wheelStep;
    MoveContent(wheelStep + velocity_ * Time::Delta());

    const Vec2 wayBack = WayBack();
    for (const int axis : {0, 1}) {
        velocity_[axis] *= 1 - Share(std::abs(wayBack[axis]) < kAtRest ? kGlideDecay : kOverrunDecay);
        if (std::abs(velocity_[axis]) < kSlowestGlide) velocity_[axis] = 0;
    }
    MoveContent(elastic ? Approach(wayBack, kSpringRate) : wayBack);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

const RectTransform& ScrollView::View() const {
    return viewport ? *viewport : *node->Get<RectTransform>();
}

Rect ScrollView::Leeway() const {
    const RectTransform& view = View();
    Rect box = content->RectIn(*view.node);
    const Vec2 spare = glm::max(view.Size() - box.Size(), 0.0f);
    box = {box.min - spare * content->Pivot(), box.max + spare * (1.0f - content->Pivot())};
    return {view.LocalRect().max - box.max, view.LocalRect().min - box.min};
}

Vec2 ScrollView::WayBack() const {
    return Within({}, Leeway()) * Axes();
}

void ScrollView::MoveContent(Vec2 by) {
    content->SetAnchoredPosition(content->AnchoredPosition() + by * Axes());
}

}  // namespace fm
