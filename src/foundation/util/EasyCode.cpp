/*
 * Parses and joins number lists, draws at random, shortens amounts for display, and converts
 * positions and colours. The number readers share one all-or-nothing parser, and the throwing ones
 * only turn its empty result into a `Fault`. The weighted draw of several indexes repeats the
 * single draw on shrinking lists. The class keeps no state, but the random methods use
 * `Random::Game()`.
 */
#include "foundation/util/EasyCode.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace fm {
namespace {

// Stops at the first piece that does not parse and drops what was read so far: "1,x,3" gives
// nothing, not {1}.
template <class Number>
std::optional<List<Number>> TryParseAll(std::string_view text, char separator,
                                        std::optional<Number> (*parse)(std::string_view)) {
    List<Number> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const std::optional<Number> number = parse(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

template <class Number>
List<Number> ParseAll(std::string_view text, char separator, std::optional<Number> (*parse)(std::string_view)) {
    std::optional<List<Number>> numbers = TryParseAll(text, separator, parse);
    if (!numbers) throw Fault(fmt::format("\"{}\" is not a list of numbers", text));
    return std::move(*numbers);
}

}  // namespace

List<int> EasyCode::GetInts(std::string_view str, char c) {
    return ParseAll(str, c, ParseInt);
}

List<std::int64_t> EasyCode::GetLong(std::string_view str, char c) {
    return ParseAll(str, c, ParseInt64);
}

List<float> EasyCode::GetFloat(std::string_view str, char c) {
    return ParseAll(str, c, ParseFloat);
}

List<std::string> EasyCode::GetString(std::string_view str, char c) {
    return Split(str, c);
}

std::optional<List<int>> EasyCode::TryGetInts(std::string_view str, char c) {
    return TryParseAll(str, c, ParseInt);
}

std::string EasyCode::JoinInts(const List<int>& numbers, char c) {
    List<std::string> pieces;
    for (const int number : numbers) pieces.push_back(ToText(number));
    return Join(pieces, {&c, 1});
}

// Rolls below the sum of the weights and returns the first index whose running total exceeds the
// roll. With {2, 3, 5} the totals are 2, 5 and 10, so a roll of 4 gives index 1. Weights must not
// be negative. One of 0 adds nothing to the total, so it is passed over while another is positive.
int EasyCode::GetWeight(const List<int>& weight) {
    const int roll = Random::Game().Range(0, std::accumulate(weight.begin(), weight.end(), 0));
    int total = 0;
    for (int i = 0; i < weight.Count(); ++i) {
        total += weight[i];
        if (roll < total) return i;
    }
    return 0;
}

List<int> EasyCode::GetWeight(const List<int>& weight, int needNumber, bool sort) {
    List<int> weightsLeft = weight;
    // Shrinks in step with `weightsLeft`, so that a pick from the shortened list leads back to the
    // original index. After index 0 of three is drawn, {1, 2} is left, and a pick of 0 then means
    // index 1.
    List<int> indexesLeft(weight.size());
    std::iota(indexesLeft.begin(), indexesLeft.end(), 0);

    List<int> drawn;
    while (drawn.Count() < needNumber) {
        const int pick = GetWeight(weightsLeft);
        drawn.push_back(indexesLeft[pick]);
        weightsLeft.RemoveAt(pick);
        indexesLeft.RemoveAt(pick);
    }
    if (sort) std::ranges::sort(drawn);
    return drawn;
}

std::optional<List<int>> EasyCode::RandomCount(const List<int>& list, int n) {
    if (n >= list.Count()) return std::nullopt;
    // Copies of a value raise its chance: from {7, 7, 2}, 7 comes first in two of three cases, and
    // then only {2} is left.
    List<int> left = list;
    List<int> drawn;
    while (drawn.Count() < n) {
        if (left.empty()) {
            Log::Error("{} different values cannot be drawn from a list that holds only {}", n, drawn.Count());
            return std::nullopt;
        }
        // Taking out every copy of what was drawn keeps each draw as likely as drawing again until a new value comes.
        drawn.push_back(left[Random::Game().Range(0, left.Count())]);
        std::erase(left, drawn.back());
    }
    return drawn;
}

std::string EasyCode::GetLongString(std::int64_t money) {
    // Negative amounts end here too, and are written out in full.
    if (money <= 999) return ToText(money);
    const auto amount = static_cast<float>(money);
    if (money <= 999'999) return ToFixed(static_cast<double>(money) / 1e3, 1) + "K";
    // The comparison uses the rounded float: 999,999,999 becomes 1e9f and is shown as "1.0B", not
    // as "1000.0M".
    return amount < 1e9f ? ToFixed(amount / 1e6f, 1) + "M" : ToFixed(amount / 1e9f, 1) + "B";
}

double EasyCode::GeTruncate(double number, int keepInt) {
    const double power = std::pow(10.0f, static_cast<float>(keepInt));
    return std::trunc(number * power) / power;
}

RayHit EasyCode::Ray3D(Vec3 start, Vec3 director, float line) {
    // Normalizing leaves the reach to `line` alone, whatever the length of `director`.
    return Physics::Raycast({start, Normalized(director)}, line).value_or(RayHit{});
}

RayHit EasyCode::Ray2D(Vec2 start, Vec2 director, float line) {
    return Ray3D(Vec3(start, 0), Vec3(director, 0), line);
}

void EasyCode::LookAtPos(Ref<Node> t1, Ref<Node> target, float lerp, float ladder) {
    const Vec3 direction = t1->Position() - target->Position();
    // The angle is measured from the x axis, so a `lerp` of 0 points the x axis of `target` at
    // `t1`.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x)) + lerp;
    // Each frame covers a share of the angle that is left, so the turn slows down as it gets
    // close.
    target->SetRotation(Slerp(target->Rotation(), AngleAxis(angle, kForward), Time::Delta() * ladder));
}

Vec3 EasyCode::GetRandomPos(Vec3 circlePoint, float radius) {
    Vec3 direction;
    for (int axis = 0; axis < 3; ++axis) direction[axis] = Random::Game().Range(-1.0f, 1.0f);
    return circlePoint + Normalized(direction) * radius;
}

Vec3 EasyCode::WorldToUiPosition(Vec3 worldPosition, Ref<Canvas> uiCanvas) {
    return {uiCanvas->WorldToCanvas(worldPosition), 0};
}

Vec3 EasyCode::UIToWorldPosition(Vec3 uiPosition, Ref<Camera> uiCamera, Ref<Camera> mainCamera, float z) {
    // Goes by way of the screen. `z` is added to the depth that the interface camera gave and does
    // not replace it.
    return mainCamera->ScreenToWorld(uiCamera->WorldToScreen(uiPosition) + kForward * z);
}

Vec3 EasyCode::GetVector_CameraMain(Vec3 targetPos) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera this gives the zero vector, which a caller cannot tell from a real
    // point at the origin.
    return camera ? camera->ScreenToWorld(Vec3(Input::PointerPosition(), camera->WorldToScreen(targetPos).z)) : Vec3{};
}

bool EasyCode::IsPointerOverGameObject() {
    return Pointers::IsOverUi();
}

std::string EasyCode::ColorToHex(Color color) {
    // Channels must lie within 0 to 1. Two digits are only the minimum width: a channel of 2 would
    // give 510 and print as "1FE".
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color EasyCode::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    // Takes the form that `ColorToHex` writes, without "#". Characters past the eighth are
    // ignored, and a shorter text is a fault.
    const auto color = hex.size() < kDigits ? std::nullopt : Color::Parse(fmt::format("#{}", hex.substr(0, kDigits)));
    if (!color) throw Fault(fmt::format("\"{}\" is not a colour", hex));
    return *color;
}

Color EasyCode::HtmlStringRGB(std::string_view htmlString) {
    return Color::Parse(htmlString).value_or(kClear);
}

}  // namespace fm
