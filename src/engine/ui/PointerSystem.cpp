/*
 * Follows one pointer press from start to finish, with `press_` as the only state kept between
 * steps. `Begin` picks the pressed and the dragged node once, `Follow` starts a drag when the
 * pointer strays, and `End` decides on the click. The wheel goes its own way and needs no press.
 */
#include "engine/ui/PointerSystem.h"

#include <utility>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTesting.h"

namespace fm {
namespace {

/// How far a tap may wander, as a share of the screen's height.
constexpr float kTapSlack = 0.01f;

}  // namespace

// The system is needed from the moment that anything could listen to it.
PointerHandler::PointerHandler() {
    SystemOf<PointerSystem>();
}

DragHandler::DragHandler() {
    SystemOf<PointerSystem>();
}

void PointerSystem::Step() {
    if (Input::PointerDown()) {
        Begin(Input::PointerPosition());
    } else if (press_) {
        Follow(Input::PointerPosition());
        // Following first lets a pointer that leaves the slack in its last step still count as
        // strayed.
        if (!Input::PointerHeld()) End(Input::PointerCancelled());
    }
    if (Input::Wheel() != 0) Turn(Input::Wheel());
}

void PointerSystem::Begin(Vec2 position) {
    const PointerHit hit = Pointers::HitTest(position);
    press_ = {{.position = position, .pressPosition = position, .hit = hit.node}, hit.handler, FindDragged(hit.node)};
    Notify(press_->dragged, &DragHandler::OnDragPossible, press_->event);
    Notify(press_->pressed, &PointerHandler::OnPointerDown, press_->event);
}

void PointerSystem::Follow(Vec2 position) {
    Press& press = *press_;
    press.event.delta = position - press.event.position;
    press.event.position = position;
    if (!press.strayed) {
        // At a height of 1080 pixels the slack is 10.8. Movement within it is not saved up, so the
        // first `OnDrag` carries only its own step's delta.
        if (glm::distance(position, press.event.pressPosition) <= kTapSlack * Screen::Height()) return;
        press.strayed = true;
        // A node that is both, as a slider can be, keeps its press through the drag. Otherwise the
        // press gets its up here, and clearing it keeps `End` from sending another, or a click.
        if (press.dragged && press.dragged != press.pressed) {
            Notify(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
        }
        Notify(press.dragged, &DragHandler::OnDragBegin, press.event);
    }
    Notify(press.dragged, &DragHandler::OnDrag, press.event);
}

void PointerSystem::End(bool cancelled) {
    const Press press = *std::exchange(press_, std::nullopt);
    // A button that shrinks or slides away under a resting finger is still the one that was meant.
    const Node* favoured = press.strayed ? nullptr : press.event.hit.Get();
    // Settled before `OnPointerUp`, whose handler may move or hide the node.
    const bool clicks = !cancelled && press.pressed && FindHit(press.event.position, favoured).handler == press.pressed;

    Notify(press.pressed, &PointerHandler::OnPointerUp, press.event);
    if (clicks) Notify(press.pressed, &PointerHandler::OnPointerClick, press.event);
    if (press.strayed) Notify(press.dragged, &DragHandler::OnDragEnd, press.event);
}

void PointerSystem::Turn(float wheel) {
    const Vec2 position = Input::PointerPosition();
    const Ref<Node> hit = Pointers::UiAt(position);
    Notify(FindDragged(hit), &DragHandler::OnWheel, {.position = position, .hit = hit, .wheel = wheel});
}

}  // namespace fm
