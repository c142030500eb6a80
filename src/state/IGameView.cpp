/*
 * Tells whether a view covers the game, points an arrow or the camera at places in the world, and
 * decides when to ask for a rating. Arrow and camera calls look up a marker node by index or farm
 * id and quietly do nothing if it is missing. The main menu comes through one cached reference,
 * which the bubble root and the open check share. The rating prompt passes its checks first and
 * then appears after a delay.
 */
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"
#include "state/IGameParts.h"

// The main screen, the arrow over the world, the camera and the rating prompt of `IGame`.

namespace fm {
namespace {

using igame::MainScreen;

// The rating prompt.
constexpr int kRatingLoginDays = 2;
constexpr float kRatingPlaySeconds = 600;
constexpr int kRatingMostShown = 2;
constexpr float kRatingDelay = 2;

/// Null for a place that it does not have.
Ref<Node> ChildAt(const Ref<Node>& parent, int index) {
    return parent && index >= 0 && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

Ref<Node> FarmCameraFocus(int farmId) {
    // Null if there is no such farm, and `ShowCameraFarm` then leaves the camera alone.
    const Ref<FarmGrid> farm = FarmGridMgr::Instance().GetFarmGridById(farmId);
    return farm ? farm->cameraFocusPoint() : nullptr;
}

}  // namespace

Ref<UIMainMenuPanel> IGame::GetUIMain() {
    // Looked up while the reference is empty, so a call made before the menu exists gives null and
    // a later one tries again.
    if (!uiMain) uiMain = UIMainMenuPanel::Current();
    return uiMain;
}

Ref<Node> IGame::GetRootBubble() {
    const auto main = GetUIMain();
    return main ? main->rootBubble : nullptr;
}

bool IGame::ViewIsOpen() {
    for (const auto& page : VoUIPage::allPages()) {
        // Active pages of another type do not count here.
        if (page && page->isActive() && page->type == UIType::Normal) return true;
    }
    const auto main = GetUIMain();
    return main && main->isOpen();
}

void IGame::ShowArrow(int index) {
    const auto objects = ObjMgr::Current();
    const Ref<Node> point = objects ? ChildAt(objects->arrowPos, index) : nullptr;
    if (!arrowObj || !point) return;
    arrowObj->SetActive(true);
    arrowObj->SetPosition(point->Position());
}

void IGame::ShowArrowFarm(int farmId, bool move) {
    const auto objects = ObjMgr::Current();
    const Ref<Node> point = objects ? ChildAt(objects->arrowPosFarm, farmId) : nullptr;
    if (!arrowObj || !point) return;
    arrowObj->SetActive(true);
    arrowObj->SetPosition(point->Position());
    // `objects` is set by now, since the return above covers the null case. Without `move` the
    // arrow shows and the camera stays.
    const Ref<Node> building = move ? ChildAt(objects->buildPos, farmId) : nullptr;
    const auto camera = CameraActionMgr::Current();
    if (building && camera) camera->FocusCameraOnTarget(building, 0);
}

void IGame::HiddenArrow() {
    if (arrowObj) arrowObj->SetActive(false);
}

void IGame::ShowCameraFarm(int farmId) {
    const Ref<Node> focus = FarmCameraFocus(farmId);
    if (!focus) return;
    if (const auto camera = CameraActionMgr::Current()) camera->FocusCameraOnTarget(focus, 0);
}

void IGame::ShowGoodGame() {
    if (UIGuide::isGuide || daysLogin < kRatingLoginDays || gameTime < kRatingPlaySeconds) return;
    if (Preferences::GetInt("Game_FiveStar", 0) > 0) return;
    const int showTimes = Preferences::GetInt("Game_StarShowTime", 0);
    if (showTimes > kRatingMostShown || Preferences::GetInt("Game_StarShowToday", 0) > 0) return;
    Routine::After(this, kRatingDelay, [showTimes] {
        // A guide may have started during the delay; returning before the writes keeps this
        // showing from being counted.
        if (UIGuide::isGuide) return;
        Preferences::SetInt("Game_StarShowTime", showTimes + 1);
        Preferences::SetInt("Game_StarShowToday", 1);
        if (const auto main = MainScreen()) main->BtnGoodGames();
        KelAnalystic::Analystic("comment", {{"tip", "1"}});
    });
}

}  // namespace fm
