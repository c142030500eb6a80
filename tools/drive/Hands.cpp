/*
 * Plays the pointer and the keyboard by feeding events to InputFeed and running frames through the
 * driver so that the game meets them. Aim and AimAnywhere turn a script's target into a point,
 * which the pointer methods then take. A press and its release are kept at least a frame apart.
 */
#include "drive/Hands.h"

#include <cctype>
#include <optional>

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Eyes.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

// At 30 frames a second the movement takes a third of a second; with the frames for press and
// release, a drag takes 12 frames.
constexpr int kDragFrames = 10;

// Nothing means that the text is no point, and the caller then reads it as a node's name. On a
// screen 960 high, "270,100" becomes 270,860.
std::optional<Vec2> ParsePoint(std::string_view text) {
    const List<std::string> parts = Split(text, ',');
    if (parts.Count() != 2) return std::nullopt;
    const std::optional<float> x = ParseFloat(parts[0]);
    const std::optional<float> y = ParseFloat(parts[1]);
    // One test of the sum covers both numbers, since an infinity or a NaN in either makes it not
    // finite.
    if (!x || !y || !std::isfinite(*x + *y)) return std::nullopt;
    return FlipY({*x, *y});
}

std::string WhyOutOfReach(const Ref<Node>& node) {
    if (!IsVisible(node)) return "is not on the screen";
    const Ref<RectTransform> rect = node->Get<RectTransform>();
    const Ref<Node> cover = rect ? Pointers::HitTest(rect->ScreenRect().Center()).node : nullptr;
    return cover ? fmt::format("cannot be touched: \"{}\" would take the touch", cover->Path()) : "cannot be touched";
}

Key ParseKey(std::string_view name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        // Relies on letter and digit keys having the values of their upper-case characters, so "a"
        // gives the key 'A'.
        return static_cast<Key>(std::toupper(name[0]));
    }
    if (name == "space") return Key::Space;
    const int place = Arguments(name).Choice("backspace delete enter escape tab left right up down home end");
    // The words above must stay in the order of the Key values from Backspace on: "enter" is at
    // place 2, so it becomes Backspace + 2.
    return static_cast<Key>(static_cast<int>(Key::Backspace) + place);
}

}  // namespace

Hands::Hands(Driver& driver) : driver_(driver) {
    driver_.Settle();
}

Vec2 Hands::Aim(std::string_view target) const {
    const Vec2 point = AimAnywhere(target);
    if (!Rect{{}, Screen::Size()}.Contains(point)) throw CommandError(fmt::format("{} is not on the screen", target));
    return point;
}

Vec2 Hands::AimAnywhere(std::string_view target) const {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
    // The first match that can be touched wins, even if earlier ones are covered or off the
    // screen.
    for (const Ref<Node>& node : FindNodes(target)) {
        if (const std::optional<Vec2> point = Pointers::FindTouchPoint(*node)) return *point;
    }
    // Throws its own error when nothing matches; otherwise the first match is the one explained.
    const Ref<Node> first = FindOneNode(target);
    throw CommandError(fmt::format("\"{}\" {}", first->Path(), WhyOutOfReach(first)));
}

void Hands::MoveTo(Vec2 point) {
    InputFeed::PointerMove(point);
    driver_.RunFrame();
}

void Hands::Hold(Vec2 point, double seconds) {
    InputFeed::PointerDown(point);
    // A tap asks for 0 s, which would run no frame and put press and release together. The tiny
    // minimum is rounded up to one frame.
    driver_.RunSeconds(std::max(seconds, 1e-3));
    InputFeed::PointerUp(point);
    driver_.RunFrame();
}

void Hands::Drag(Vec2 from, Vec2 to) {
    InputFeed::PointerDown(from);
    driver_.RunFrame();
    // Counts from 1 to 10, so the first step already moves a tenth of the way and the last lands
    // exactly on the target.
    for (int frame = 1; frame <= kDragFrames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    InputFeed::PointerUp(to);
    driver_.RunFrame();
}

void Hands::Wheel(float notches) {
    // A pointer at the origin is taken as one that has not been placed yet.
    if (Input::PointerPosition() == Vec2()) InputFeed::PointerMove(Screen::Size() * 0.5f);
    InputFeed::Wheel(notches);
    driver_.RunFrame();
}

void Hands::Type(std::string text) {
    InputFeed::Type(std::move(text));
    driver_.RunFrame();
}

void Hands::Press(std::string_view keyName) {
    const Key key = ParseKey(keyName);
    InputFeed::KeyDown(key);
    // Without a frame here the key would go down and up again before the game had run.
    driver_.RunFrame();
    InputFeed::KeyUp(key);
    driver_.RunFrame();
}

}  // namespace fm
