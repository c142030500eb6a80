#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/List.h"
#include "engine/physics/Physics.h"
#include "foundation/MonoCtrl.h"

namespace fm {

class Camera;
class Canvas;

/// Small tools that many features use.
class EasyCode {
public:
    // For texts of the game's own tables: a piece that is empty or no number is a fault.
    static List<int> GetInts(std::string_view str, char c);
    static List<std::int64_t> GetLong(std::string_view str, char c);
    static List<float> GetFloat(std::string_view str, char c);
    static List<std::string> GetString(std::string_view str, char c);

    /// For stored texts: nothing if a piece is no number.
    static std::optional<List<int>> TryGetInts(std::string_view str, char c);
    static std::string JoinInts(const List<int>& numbers, char c);

    /// An index, drawn by its weight; 0 if all weigh nothing.
    static int GetWeight(const List<int>& weight);
    /// `needNumber` different indexes, in the order of drawing unless they are to be sorted.
    static List<int> GetWeight(const List<int>& weight, int needNumber, bool sort);
    /// `n` different values of the list; nothing unless the list is longer than that. A list with fewer different
    /// values is logged and gives nothing.
    static std::optional<List<int>> RandomCount(const List<int>& list, int n);

    /// To be started on a component: `EasyCode::DelayInvoke(action, 1).StartOn(this)`.
    static DelayedCall DelayInvoke(std::function<void()> action, float delay) { return {std::move(action), delay}; }

    /// "999", "1.5K", "2.0M", "3.0B".
    static std::string GetLongString(std::int64_t money);
    /// Cuts a number off after `keepInt` decimals.
    static double GeTruncate(double number, int keepInt);

    /// An empty record if nothing is hit within `line`.
    static RayHit Ray3D(Vec3 start, Vec3 director, float line);
    /// The same in the plane z = 0.
    static RayHit Ray2D(Vec2 start, Vec2 director, float line);
    /// Turns `target` about z towards `t1`, plus `lerp` degrees, by the share `ladder` a second.
    static void LookAtPos(Ref<Node> t1, Ref<Node> target, float lerp, float ladder);
    /// A point at the distance `radius` from `circlePoint`.
    static Vec3 GetRandomPos(Vec3 circlePoint, float radius);

    static Vec3 WorldToUiPosition(Vec3 worldPosition, Ref<Canvas> uiCanvas);
    static Vec3 UIToWorldPosition(Vec3 uiPosition, Ref<Camera> uiCamera, Ref<Camera> mainCamera, float z);
    /// The point under the pointer that is as far from the camera as `targetPos`.
    static Vec3 GetVector_CameraMain(Vec3 targetPos);
    static bool IsPointerOverGameObject();

    /// "RRGGBBAA".
    static std::string ColorToHex(Color color);
    static Color HexToColor(std::string_view hex);
    /// All zero if the text is no colour.
    static Color HtmlStringRGB(std::string_view htmlString);
};

}  // namespace fm
