/*
 * Answers what is on the screen by reading the scene's nodes. FindNodes turns a script's target
 * into nodes by matching names from the end of the path upward. Visibility rests on ScreenBox,
 * which gives a node a rectangle in pixels, and on Shows, which cuts that down by the clips above
 * it and multiplies the fading groups. Whether a touch gets through is left to Pointers. Nothing
 * is kept between calls, so each answer holds for the scene as it stands.
 */
#include "drive/Eyes.h"

#include <fmt/core.h>

#include "drive/Arguments.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HitTesting.h"
#include "engine/ui/RectTransform.h"

namespace fm {
namespace {

constexpr float kLeastAlpha = 0.01f;

// Takes off one mark at a time and compares again, so "Hen(Clone)(Clone)" answers to "Hen", to
// "Hen(Clone)" and to its full name. A node called "Hen" does not answer to "Hen(Clone)".
bool Bears(const Node& node, std::string_view name) {
    constexpr std::string_view kCloneMark = "(Clone)";
    std::string_view own = node.Name();
    while (own != name && own.ends_with(kCloneMark)) own.remove_suffix(kCloneMark.size());
    return own == name;
}

// Compares the last name with the node, the one before with its parent, and so on without gaps:
// "Panel/Buy" fits "Shop/Panel/Buy" but not "Panel/Row/Buy". Running out of parents before names
// is a mismatch.
bool PathEndsIn(Ref<Node> node, const List<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->Parent()) {
        if (!node || !Bears(*node, *name)) return false;
    }
    return true;
}

/// Round its collider or its rectangle, or else the pixel at its position.
Rect ScreenBox(const Node& node) {
    const Ref<Camera> camera = Camera::Main();
    if (const Ref<BoxCollider> collider = node.Get<BoxCollider>(); collider && camera) {
        // The collider's corners in the node's own space, half the size to each side of the
        // centre: centre 0 and size 2 run from -1 to 1.
        const Bounds own{collider->center - collider->size * 0.5f, collider->center + collider->size * 0.5f};
        const Bounds seen = own.Transformed(camera->WorldToScreenMatrix() * node.WorldMatrix());
        return {seen.min, seen.max};
    }
    if (const Ref<RectTransform> rect = node.Get<RectTransform>()) return rect->ScreenRect();
    // A UI node without a rectangle, or any node when there is no camera, has no position to
    // project, and stands at the middle of the screen.
    const bool isInWorld = camera && node.Layer() != kUiLayer;
    const Vec2 point = isInWorld ? Vec2(camera->WorldToScreen(node.Position())) : Screen::Size() * 0.5f;
    return {point - 0.5f, point + 0.5f};
}

bool Shows(const Ref<Node>& node, Rect box, float alpha) {
    // A label without a size still shows round its anchor, unless it is scaled away.
    if (const Vec3 scale = node->WorldScale(); scale.x == 0 || scale.y == 0) return false;
    // Without this an empty box would stay empty in the intersections below, and the node would
    // count as hidden.
    if (box.IsEmpty()) box = {box.min - 0.5f, box.max + 0.5f};
    // Starts at the node itself, so its own group and clip count too. Those that are not running
    // have no effect.
    for (Ref<Node> above = node; above; above = above->Parent()) {
        if (const auto group = above->Get<AlphaGroup>(); group && group->IsRunning()) alpha *= group->alpha;
        if (const auto clip = above->Get<Clip>(); clip && clip->IsRunning()) box = box.Intersect(ScreenBox(*above));
    }
    return alpha >= kLeastAlpha && !box.Intersect({{}, Screen::Size()}).IsEmpty();
}

std::string Describe(const Node& node) {
    std::string line = node.Name() + (node.IsActive() ? "" : " (inactive)");
    for (const auto& component : node.ComponentList()) line += fmt::format(" <{}>", component->Type().Name());
    if (const Ref<Text> text = node.Get<Text>()) line += fmt::format(" '{}'", text->PlainContent());
    if (node.Layer() == kUiLayer) {
        const Rect box = ScreenBox(node);
        // Scripts count from the top, so the box's upper edge gives the corner: with a screen 960
        // high, a box whose max.y is 900 is listed at y 60.
        const Vec2 corner = FlipY({box.min.x, box.max.y});
        return line + fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", corner.x, corner.y, box.Size().x, box.Size().y);
    }
    const Vec3 at = node.Position();
    return line + fmt::format(" at {:.4g},{:.4g},{:.4g}", at.x, at.y, at.z);
}

void DescribeBranch(const Node& node, bool withInactive, std::size_t depth, std::vector<std::string>& lines) {
    // The scene root gets no line and adds no indent, so its children start at depth 0.
    const bool isListed = &node != &Node::SceneRoot();
    if (isListed) lines.push_back(std::string(depth * 2, ' ') + Describe(node));
    for (const auto& child : node.ChildList()) {
        // Leaving out an inactive child leaves out its whole branch, active descendants included.
        if (withInactive || child->IsActive()) DescribeBranch(*child, withInactive, depth + (isListed ? 1 : 0), lines);
    }
}

}  // namespace

bool TakesPresses(const Node& node) {
    return std::ranges::any_of(node.ComponentList(),
                               [](const auto& component) { return AsHandler<PointerHandler>(component.get()); });
}

// Its own inverse, so it serves both directions: on a screen 960 high, y 100 becomes 860, and 860
// becomes 100.
Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

List<Ref<Node>> FindNodes(std::string_view target) {
    const std::size_t mark = target.rfind('#');
    // Only a number after the last "#" is a place. "Coop/Hen#2" is the second match of "Coop/Hen",
    // while "Hen#b" is looked up as a name in full.
    const std::optional<int> place = mark == std::string_view::npos ? std::nullopt : ParseInt(target.substr(mark + 1));
    const List<std::string> names = Split(place ? target.substr(0, mark) : target, '/');

    List<Ref<Node>> found;
    Node::SceneRoot().FindFirst(false, [&](Node& node) {
        if (&node != &Node::SceneRoot() && PathEndsIn(&node, names)) found.emplace_back(&node);
        // Never accepting a node keeps the search going through the scene, so that all matches are
        // gathered.
        return false;
    });
    if (!place) return found;
    // Places count from 1. One out of range, such as 0 or 4 among three matches, gives an empty
    // list and no exception.
    return *place >= 1 && *place <= found.Count() ? List<Ref<Node>>{found[*place - 1]} : List<Ref<Node>>{};
}

Ref<Node> FindOneNode(std::string_view target) {
    const List<Ref<Node>> found = FindNodes(target);
    if (found.empty()) throw CommandError(fmt::format("there is no active node \"{}\"", target));
    return found.front();
}

bool IsVisible(const Ref<Node>& node) {
    // Starts from full opacity: the fading of groups counts here, but not the colour of a text,
    // which VisibleTexts passes in itself.
    return node->IsActiveInHierarchy() && Shows(node, ScreenBox(*node), 1);
}

List<SeenText> VisibleTexts() {
    List<SeenText> seen;
    for (const Ref<Text>& text : Node::FindComponents<Text>()) {
        if (!text->IsRunning() || text->Content().empty()) continue;
        // The text's own rectangle, not ScreenBox, which would prefer a collider on the same node.
        const Rect rect = text->GetRect().ScreenRect();
        if (Shows(text->node, rect, text->color.a)) {
            seen.push_back({text->node, text->PlainContent(), rect, text->IsClipped()});
        }
    }
    return seen;
}

List<SeenButton> ReachableButtons() {
    List<Ref<Node>> candidates;
    Node::SceneRoot().FindFirst(false, [&](Node& node) {
        if (TakesPresses(node)) candidates.emplace_back(&node);
        return false;
    });

    List<SeenButton> seen;
    for (const Ref<Node>& node : candidates) {
        const std::optional<Vec2> point = Pointers::FindTouchPoint(*node);
        const Ref<Button> button = node->Get<Button>();
        // No touch point means out of reach, and the node is left out. A disabled button is still
        // listed, marked as such; a handler without a Button counts as enabled.
        if (point) seen.push_back({node, ScreenBox(*node), *point, !button || button->IsInteractable()});
    }
    return seen;
}

std::vector<std::string> DescribeTree(const Node& top, bool withInactive) {
    std::vector<std::string> lines;
    DescribeBranch(top, withInactive, 0, lines);
    return lines;
}

}  // namespace fm
