#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/reactive/Delegate.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class Camera;

/// Moves the world's camera, on whose node it sits. Drags, pinches and requests only set a target, towards which the
/// camera glides late in each frame. Distances in pixels are those of a screen 1080 wide.
class CameraActionMgr : public SceneSingleton<CameraActionMgr> {
public:
    static void Describe(Schema& schema);

    /// Whether there is a camera rig and its `isMove` is set.
    static bool IsCameraMoving();

    /// Brings a point to the middle of the view, `delay` seconds from now. Half-screen also zooms to suit a page,
    /// until `ResetAudioTriggerLocalPos`.
    void FocusCameraOnTarget(Vec3 focusPos, float delay, bool isHalfScreen);
    /// These two do nothing when there is no such node.
    void FocusCameraOnTarget(Ref<Node> focusGo, float delay);
    void FocusCameraOnTarget(std::string_view transName, float delay);
    void FocusNow(Ref<Node> focusGo);
    /// Undoes a half-screen focus, if there was one.
    void ResetAudioTriggerLocalPos();

    /// Keeps the target in the middle, and ignores drags and pinches, until `StopCameraFollow`.
    void CameraFollowTarget(Ref<Node> target, float followSpeed);
    void StopCameraFollow();

    /// The zoom to glide to; it is not clamped.
    void SetSize(float newSize) { size = newSize; }
    /// Places the camera at once if `current`. Otherwise it travels there, and the rig is suspended until a
    /// `SetRotate` completes.
    void SetPos(Vec3 pos, bool current);
    void SetRotate(Quat rotation, Action action = {});

    /// One step of a drag that has reached that point of the screen.
    void MoveCamera(Vec2 scenePos);
    /// One step of a pinch; needs two touches.
    void ScaleCamera();

    /// How long scripted moves take.
    static inline float resetTime = 2;

    /// Rides where the view meets the ground, to hear what is there. May be missing.
    Ref<Node> audioTrigger;
    Vec3 audioTriggerLocalPos;
    /// The share of the remaining way that is covered in a second.
    float speed = 10;
    /// The zoom that the camera glides to, and the limits of a pinch.
    float size = 1.2f;
    float maxSize = 2;
    float minSize = 0.5f;
    float scaleFactor = 1;
    /// The two fingers at the last pinch step.
    Vec2 oldPosition1;
    Vec2 oldPosition2;
    Vec2 lastSingleTouchPosition;
    /// The position that the camera glides to.
    Vec3 m_CameraOffset;
    Ref<Camera> m_Camera;
    Vec3 targetPos;
    /// Lets the mouse drag and its wheel zoom.
    bool useMouse = false;
    /// Bounds of the camera's own position, not of the point that it looks at.
    float xMin = -100;
    float xMax = 100;
    float zMin = -100;
    float zMax = 100;
    bool m_IsSingleFinger = false;
    /// From the camera to the ground, along the view.
    float cameraForwardDis = 0;
    /// It is still gliding or zooming, so taps on the scene are dropped.
    bool isMove = false;
    bool isFollowTarget = false;
    Ref<Node> targetGo;
    /// A focus request is under way.
    bool isFocus = false;
    /// Set to 0.3 by each pinch step, and counted down while the camera rests.
    float scaleActionDelay = 0;
    /// The zoom before the half-screen focus that has not been undone yet.
    std::optional<float> preSize;
    /// Lets drags leave the bounds.
    bool isTest = false;
    /// Where the pointer was at the press or at the last drag step.
    Vec2 touchStart;
    float inputTime = 0;
    /// The press that is down began as a sweep of the power boost.
    bool tempPower = false;
    /// A scripted move runs.
    bool isUsing = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Follow();
    void SweepCrops();
    void ReadFreeInput();
    void ReadOneFinger();
    void ReadTwoFingers();
    void ReadMouse();

    /// The position, within the bounds, from which the point is in the middle of the view.
    Vec3 PositionToSee(Vec3 point) const;
    Vec3 Bounded(Vec3 position) const;
    void ZoomBy(float change);
};

}  // namespace fm
