#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace fm {

/// What a jump does: open a window, bring its target into view, or both.
enum class CommonJumpType : int { None = 0, OpenUI = 1, FocusOnTarget = 2, FocusAndOpenUI = 3 };

/// What a jump goes to.
enum class CommonOptType : int {
    None = 0,
    Farm = 1,
    FarmManager = 2,
    Channel = 3,
    Park = 4,
    Airplane = 5,
    LucyBox = 6,
    VendingMachine = 7,
    BuildFarm = 8,
    BuildBuilding = 9,
    Manager = 10,
    Rebirth = 11,
    Shop = 12,
};

/// Jumps from a popup to a place of the world and the window that belongs to it. A target that is not in the scene
/// leaves the camera where it is, and the window still opens.
class CommonJumpMgr {
public:
    /// How long the camera waits before it moves, so that the popup that asked can get out of the way.
    static constexpr float kFocusDelay = 0.2f;

    static void JumpTo(CommonJumpType jumpType, CommonOptType optType, int buildID);
    /// Opens the window of `type`; `buildID` names the farm for the farm windows.
    static void OpenWindow(CommonOptType type, int buildID);
    /// Glides the camera to the target of `type`, half-screen, so that a window can lie under it.
    static void FocusOnTarget1(CommonOptType type, int buildID);
    /// Where `FocusOnTarget1` looks, if the target is in the scene.
    static std::optional<Vec3> TargetOf(CommonOptType type, int buildID);
};

}  // namespace fm
