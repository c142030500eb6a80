// Taps on the 3D scene: the speed-up buttons take presses and holds; the rest answer a tap that is let go where it
// began.

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointers.h"
#include "farm/crops/CropMgr.h"
#include "farm/customers/FreedomWoman.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/audio/AudioController.h"
#include "scene/box/BoxClick.h"
#include "scene/box/BoxConterller.h"
#include "scene/building/ItemAddSpeed.h"
#include "scene/building/ItemBuild.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/hub/UnlockObj.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/store/GiftBagEvent.h"
#include "state/IGame.h"

namespace fm {
namespace {

/// The layer of the scene's buttons, which win over the scenery.
constexpr int kButtonLayer = 11;
constexpr float kButtonRange = 1000;
constexpr float kRepeatSeconds = 0.3f;
constexpr float kPressVolume = 0.8f;
constexpr float kOpenVolume = 0.5f;
constexpr int kPressesReported = 10;
/// A finger that travels further between press and release was dragging the view. Measured on a screen 1080 wide.
constexpr float kTapPixels = 100;
constexpr float kReferenceWidth = 1080;
constexpr int kBuildPage = 0;
constexpr int kDecorationPage = 2;

std::optional<RayHit> CastButtons(const Camera& camera) {
    return Physics::Raycast(camera.ScreenRay(Input::PointerPosition()), kButtonRange, LayerMask(kButtonLayer));
}

std::optional<RayHit> CastScene(const Camera& camera) {
    return Physics::Raycast(camera.ScreenRay(Input::PointerPosition()));
}

/// A finger on a page or a button of the screen presses that, not the farm's button in the world behind it.
Ref<ItemAddSpeed> SpeedButtonUnderPointer(const Camera& camera) {
    if (Pointers::IsOverUi()) return nullptr;
    const auto hit = CastButtons(camera);
    return hit && hit->node ? hit->node->Get<ItemAddSpeed>() : nullptr;
}

void ShowButtonFace(const ItemAddSpeed& button, bool shown) {
    if (button.node->ChildCount() > 0) button.node->Child(0)->SetActive(shown);
}

void OpenBuildingInfo(int page) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiBuildingInfo) main->uiBuildingInfo->Open(page);
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kOpenVolume);
}

void OpenBoxUnderPointer(const Camera& camera) {
    const auto hit = CastButtons(camera);
    if (!hit || !hit->node) return;
    if (const Ref<BoxConterller> box = hit->node->Get<BoxConterller>()) box->OpenBox();
}

bool WasDragged(Vec2 from) {
    const float travelled = glm::distance(Input::PointerPosition(), from) * (kReferenceWidth / Screen::Width());
    return travelled > kTapPixels;
}

}  // namespace

bool SceneObjMgr::IsFarmerSpeed(int id) const {
    return tempAddSpeed && tempAddSpeed->farmId == id;
}

void SceneObjMgr::EventClickNumber() {
    if (++clickNumber < kPressesReported) return;
    clickNumber = 0;
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "FarmAddSpeed"}});
}

void SceneObjMgr::RouteTaps() {
    if (Input::PointerDown()) {
        inputPos = Input::PointerPosition();
        // A press that a speed-up button takes is all that this frame does.
        if (const Ref<Camera> camera = Camera::Main()) {
            if (const Ref<ItemAddSpeed> button = SpeedButtonUnderPointer(*camera)) {
                StartSpeedUp(button);
                ShowButtonFace(*button, false);
                AudioController::Instance().SoundPlay(AudioName::ProgressFill, kPressVolume);
                EventClickNumber();
                return;
            }
        }
    }
    if (Input::PointerHeld() || Input::PointerDown()) {
        OnHold();
        return;
    }
    if (Input::PointerUp()) OnRelease();
}

void SceneObjMgr::OnHold() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || UIGuide::isGuide) return;
    pressTime += Time::Delta();
    if (pressTime <= kRepeatSeconds) return;
    pressTime = 0;
    const Ref<ItemAddSpeed> button = SpeedButtonUnderPointer(*camera);
    if (!button) return;
    StartSpeedUp(button);
    // Hidden and shown again, so that its press plays anew.
    ShowButtonFace(*button, false);
    ShowButtonFace(*button, true);
    AudioController::Instance().SoundPlay(AudioName::ProgressFill, kPressVolume);
    EventClickNumber();
}

void SceneObjMgr::StartSpeedUp(Ref<ItemAddSpeed> button) {
    tempAddSpeed = button;
    FarmGridMgr::Instance().AddSpeedClickDown(button->farmId);
    CropMgr::Instance().AddSpeedClickDown(button->farmId);
    if (!effectClick) return;
    const Ref<Node> effect = effectClick.Instantiate();
    effect->SetPosition(button->node->Position());
    effect->SetActive(true);
}

void SceneObjMgr::OnRelease() {
    pressTime = 0;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnScreen();
    if (tempAddSpeed) {
        const int id = tempAddSpeed->farmId;
        ShowButtonFace(*tempAddSpeed, true);
        tempAddSpeed = nullptr;
        FarmGridMgr::Instance().AddSpeedClickUp(id);
        CropMgr::Instance().AddSpeedClickUp(id);
        return;
    }
    // A press that something else took away is no tap.
    if (Input::PointerCancelled()) return;
    if (IGame::ViewIsOpen()) {
        RouteTapsUnderPage();
        return;
    }
    RouteTapOnScene();
}

void SceneObjMgr::RouteTapsUnderPage() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (UIGuide::IsChicken()) {
        const auto hit = CastScene(*camera);
        if (hit && hit->node && hit->node->Get<UnlockObj>()) OpenBuildingInfo(kBuildPage);
    }
    if (UIGuide::IsZhuangshiBaoxiang()) OpenBoxUnderPointer(*camera);
}

void SceneObjMgr::RouteTapOnScene() {
    const Ref<Camera> camera = Camera::Main();
    if (WasDragged(inputPos) || !camera || UIGuide::isGuide) return;
    // A tap that began or ended on the screen's buttons was theirs, not the world's.
    if (Pointers::IsOverUi() || Pointers::UiAt(inputPos)) return;
    if (const auto hit = CastScene(*camera); hit && hit->node) {
        const Ref<Node> hitNode = hit->node;
        const Ref<Node> parent = hitNode->Parent();
        if (const Ref<ItemBuild> site = parent ? parent->Get<ItemBuild>() : nullptr; site && site->over) {
            Complete(site->farmId);
        }
        // A completed site's model is gone, and the rest of its tests with it; the box below is still asked.
        if (hitNode) {
            if (hitNode->Get<FreedomWoman>()) GiftBagEvent::showGiftBagPanel.Raise();
            if (hitNode->Get<UnlockObj>()) OpenBuildingInfo(kBuildPage);
            if (const Ref<BoxClick> decoration = hitNode->Get<BoxClick>()) {
                if (!IGame::unlocks.Contains(decoration->id)) OpenBuildingInfo(kDecorationPage);
            }
        }
    }
    if (!UIGuide::isGuide) OpenBoxUnderPointer(*camera);
}

}  // namespace fm
