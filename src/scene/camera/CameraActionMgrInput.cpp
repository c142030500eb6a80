/*
 * Reads fingers and mouse once per frame and turns them into a new aim or zoom for the camera,
 * which the late update then glides to. A scripted move blocks all of it, and a followed target
 * replaces free input, leaving just the power sweep over the crops. Otherwise one finger drags and
 * two pinch, with the mouse as a fallback. `touchStart` and `m_IsSingleFinger` carry the gesture
 * from one frame to the next, so each change of gesture has to set a new starting point.
 */
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "farm/crops/CropGridBase.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {
namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kUnitsPerPixel = 0.003f;
constexpr float kHintClosingPixels = 30;
constexpr float kSizePerNotch = 0.1f;
constexpr float kPinchRest = 0.3f;
constexpr float kSweepInterval = 0.01f;
constexpr float kSweepRange = 1000;
constexpr int kCropLayer = 11;

/// A way across this screen, as it would measure on the reference screen.
Vec2 ReferencePixels(Vec2 pixels) {
    // On a screen 540 wide, 10 pixels count as 20. Height uses the same factor, so directions are
    // kept.
    return pixels * (kReferenceWidth / Screen::Width());
}

void CloseHints() {
    const Ref<UIMainMenuPanel> screen = UIMainMenuPanel::Current();
    if (!screen) return;
    screen->CloseGuideDoor();
    screen->CloseGuidePark();
    screen->CloseGuideUpgrade();
}

}  // namespace

void CameraActionMgr::OnUpdate() {
    if (isUsing) return;
    if (isFollowTarget) {
        Follow();
    } else {
        ReadFreeInput();
    }
}

void CameraActionMgr::Follow() {
    if (!targetGo) return;
    m_CameraOffset = PositionToSee(targetGo->Position());
    if (!ObjMgr::isPower) return;
    if (Input::PointerHeld()) SweepCrops();
    if (Input::PointerUp()) tempPower = false;
}

void CameraActionMgr::SweepCrops() {
    tempPower = true;
    inputTime += Time::Delta();
    // Limits the ray casts on fast screens: at 0.004 s a frame the sum passes 0.01 on the third
    // frame, while at 60 frames a second every frame casts.
    if (inputTime <= kSweepInterval) return;
    inputTime = 0;

    const Vec2 pointer = Input::PointerPosition();
    const auto hit = Physics::Raycast(m_Camera->ScreenRay(pointer), kSweepRange, LayerMask(kCropLayer));
    const Ref<CropGridBase> plot = hit ? hit->node->Get<CropGridBase>() : nullptr;
    if (!plot) return;
    plot->PowerHarvest();
    ObjMgr::Instance().PlayMoney(pointer);
}

void CameraActionMgr::ReadFreeInput() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) touchStart = pointer;
    if (Input::PointerHeld() && glm::length(ReferencePixels(pointer - touchStart)) > kHintClosingPixels) CloseHints();
    // A sweep's press can still be down when following ends. Its release is swallowed here, and
    // until then the check below ignores the drag, so the sweep does not turn into a camera move.
    if (tempPower && Input::PointerUp()) {
        touchStart = pointer;
        tempPower = false;
        return;
    }
    if (tempPower || UIGuide::isGuide) return;

    if (Pointers::IsOverUi()) {
        // The way that a press makes over a page must not be paid out as a jump when it slides off.
        touchStart = pointer;
    } else if (Input::TouchCount() == 1) {
        ReadOneFinger();
    } else if (Input::TouchCount() > 1) {
        ReadTwoFingers();
    } else if (useMouse) {
        ReadMouse();
    }
}

void CameraActionMgr::ReadOneFinger() {
    const Touch touch = Input::GetTouch(0);
    // When a pinch loses a finger, the remaining one starts afresh from where it is. Otherwise the
    // way since the old `touchStart` would become a jump.
    if (touch.phase == TouchPhase::Began || !m_IsSingleFinger) touchStart = lastSingleTouchPosition = touch.position;
    if (touch.phase == TouchPhase::Moved) MoveCamera(touch.position);
    m_IsSingleFinger = true;
}

void CameraActionMgr::ReadTwoFingers() {
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    // The first frame of a pinch only sets the distance to compare with, so old finger positions
    // cannot cause a sudden zoom.
    if (m_IsSingleFinger || second.phase == TouchPhase::Began) {
        oldPosition1 = first.position;
        oldPosition2 = second.position;
    }
    if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) ScaleCamera();
    m_IsSingleFinger = false;
}

void CameraActionMgr::ReadMouse() {
    if (Input::Wheel() != 0) ZoomBy(-Input::Wheel() * kSizePerNotch * scaleFactor);
    if (Input::PointerDown()) lastSingleTouchPosition = Input::PointerPosition();
    if (Input::PointerHeld()) MoveCamera(Input::PointerPosition());
}

void CameraActionMgr::MoveCamera(Vec2 scenePos) {
    if (!m_IsSingleFinger && !useMouse) return;
    // Start minus end, so the ground follows the finger: 100 reference pixels to the right move
    // the aim 0.3 units to the camera's left.
    const Vec2 way = ReferencePixels(touchStart - scenePos) * kUnitsPerPixel;
    m_CameraOffset += Flat(node->Rotation() * Vec3(way.x, 0, way.y));
    // Bounding the aim at each step keeps no surplus from a push past the edge, so dragging back
    // answers at once.
    if (!isTest) m_CameraOffset = Bounded(m_CameraOffset);
    touchStart = lastSingleTouchPosition = scenePos;
}

void CameraActionMgr::ScaleCamera() {
    const Vec2 first = Input::GetTouch(0).position;
    const Vec2 second = Input::GetTouch(1).position;
    const float spread =
        glm::length(ReferencePixels(first - second)) - glm::length(ReferencePixels(oldPosition1 - oldPosition2));
    // Parting fingers make `size` smaller. From 300 to 320 reference pixels in a frame of 0.02 s,
    // with a factor of 1, the change is -0.4, taking 1.2 to 0.8.
    ZoomBy(-spread * scaleFactor * Time::Delta());
    oldPosition1 = first;
    oldPosition2 = second;
    scaleActionDelay = kPinchRest;
}

void CameraActionMgr::ZoomBy(float change) {
    // The sum is clamped, not the change, so a zoom that `SetSize` put outside the limits comes
    // back inside on the next step.
    size = std::clamp(size + change, minSize, maxSize);
}

}  // namespace fm
