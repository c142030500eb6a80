/*
 * Carries out a jump as a camera move, a window, or both. JumpTo picks the halves; TargetOf turns
 * the destination into a position for FocusOnTarget1, and OpenWindow calls the main panel or
 * raises an event. The halves share no state and do not report to each other. A destination
 * without a case in one of them is passed over there without a message.
 */
#include "screens/main/unlock/CommonJumpMgr.h"

#include "engine/scene/Node.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/names/NodeName.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "traffic/gate/ChannelUIEvent.h"
#include "traffic/parking/ParkingLot.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"

namespace fm {
namespace {

// The tabs of the farm-management window.
constexpr int kBuildTab = 0;
constexpr int kDecorationsTab = 2;

// Turns a missing node into an empty result, so that callers need no test of their own.
std::optional<Vec3> PositionOf(const Ref<Node>& node) {
    return node ? std::optional(node->Position()) : std::nullopt;
}

}  // namespace

void CommonJumpMgr::JumpTo(CommonJumpType jumpType, CommonOptType optType, int buildID) {
    switch (jumpType) {
        case CommonJumpType::FocusAndOpenUI:
            // The camera is asked first; its own delay of 0.2 seconds lets the window open in the
            // meantime.
            FocusOnTarget1(optType, buildID);
            OpenWindow(optType, buildID);
            break;
        case CommonJumpType::FocusOnTarget: FocusOnTarget1(optType, buildID); break;
        case CommonJumpType::OpenUI: OpenWindow(optType, buildID); break;
        default: break;
    }
}

void CommonJumpMgr::OpenWindow(CommonOptType type, int buildID) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    switch (type) {
        case CommonOptType::Farm:
            if (main) main->BtnFarmUp(buildID, false);
            break;
        case CommonOptType::FarmManager:
            if (main) main->BtnManager(buildID);
            break;
        // This destination ignores buildID and uses farm 0; FarmManager is the one that names a
        // farm.
        case CommonOptType::Manager:
            if (main) main->BtnManager(0);
            break;
        // Raised as an event, so unlike the cases that call the main panel it does not depend on
        // `main`.
        case CommonOptType::Channel: ChannelUIEvent::showChannelPanel.Raise(); break;
        case CommonOptType::Park: ParkingLotUIEvent::showParkingLotPanel.Raise(); break;
        case CommonOptType::BuildFarm:
            if (main && main->uiBuildingInfo) main->uiBuildingInfo->Open(kBuildTab);
            break;
        case CommonOptType::BuildBuilding:
            if (main && main->uiBuildingInfo) main->uiBuildingInfo->Open(kDecorationsTab);
            break;
        case CommonOptType::Rebirth: RebirthUIEvent::showRebirthUI.Raise(); break;
        case CommonOptType::Shop:
            if (main) main->BtnShop();
            break;
        default: break;
    }
}

// Has fewer cases than OpenWindow. Shop and Rebirth, for example, have a window but no place in
// the world, so FocusAndOpenUI with them only opens the window.
std::optional<Vec3> CommonJumpMgr::TargetOf(CommonOptType type, int buildID) {
    switch (type) {
        case CommonOptType::Farm:
        case CommonOptType::FarmManager: {
            if (buildID < 0) return std::nullopt;
            const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(buildID);
            // The grid can exist without a node, and the focus point is asked for only when there
            // is one.
            return grid && grid->node ? PositionOf(grid->cameraFocusPoint()) : std::nullopt;
        }
        case CommonOptType::Channel: return PositionOf(Node::Find(NodeName::GateCameraFocusPoint));
        case CommonOptType::Park: {
            const Ref<ParkingLot> lot = ParkingLotMgr::Instance().GetParkingLot();
            return lot && lot->node ? PositionOf(lot->cameraFocusPoint()) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

void CommonJumpMgr::FocusOnTarget1(CommonOptType type, int buildID) {
    const std::optional<Vec3> target = TargetOf(type, buildID);
    if (!target) return;
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) {
        camera->FocusCameraOnTarget(*target, kFocusDelay, true);
    }
}

}  // namespace fm
