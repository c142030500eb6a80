/*
 * Holds a wanted position and a wanted zoom for the world's camera and glides the real ones
 * towards them. Focus and placement requests write `m_CameraOffset`, a half-screen focus also
 * writes `size`, and `OnLateUpdate` covers a share of the remaining way in each frame. While
 * `isUsing` is set, a scripted move owns the node and the glide stands still. `OnStart` has to run
 * before a focus is worked out, because `PositionToSee` needs the viewing distance measured there.
 */
#include "scene/camera/CameraActionMgr.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"

namespace fm {
namespace {

constexpr float kFocusSpeed = 7;
constexpr float kHalfScreenSize = 1.8f;
/// From the middle of the view to the middle of what a page leaves free.
constexpr Vec3 kHalfScreenShift{0.6f, 0, -0.6f};
constexpr float kSizeTolerance = 0.001f;
// Squared, so the camera counts as arrived within about 0.0045 units.
constexpr float kArrivalSqrDistance = 0.00002f;

}  // namespace

void CameraActionMgr::Describe(Schema& schema) {
    schema.Field("speed", &CameraActionMgr::speed);
    schema.Field("size", &CameraActionMgr::size);
    schema.Field("maxSize", &CameraActionMgr::maxSize);
    schema.Field("minSize", &CameraActionMgr::minSize);
    schema.Field("scaleFactor", &CameraActionMgr::scaleFactor);
    schema.Field("useMouse", &CameraActionMgr::useMouse);
    schema.Field("xMin", &CameraActionMgr::xMin);
    schema.Field("xMax", &CameraActionMgr::xMax);
    schema.Field("zMin", &CameraActionMgr::zMin);
    schema.Field("zMax", &CameraActionMgr::zMax);
    schema.Field("isTest", &CameraActionMgr::isTest);
}

bool CameraActionMgr::IsCameraMoving() {
    return Current() && Current()->isMove;
}

void CameraActionMgr::OnCreate() {
    SceneSingleton::OnCreate();
    audioTrigger = node->Child("audioTrigger");
    if (audioTrigger) audioTriggerLocalPos = audioTrigger->LocalPosition();
}

void CameraActionMgr::OnStart() {
    m_Camera = Camera::Main();
    m_CameraOffset = node->Position();
    // The slanted way down to height 0: a camera 10 units up with a pitch of 30 degrees has 10 /
    // 0.5 = 20 units to go. The pitch must not be 0.
    cameraForwardDis = node->Position().y / std::sin(glm::radians(node->LocalEuler().x));
}

void CameraActionMgr::FocusCameraOnTarget(Vec3 focusPos, float delay, bool isHalfScreen) {
    speed = kFocusSpeed;
    isFocus = true;
    if (isHalfScreen) {
        // Counted from its rest, or a focus that is never undone would carry the listener further each time.
        if (audioTrigger) audioTrigger->SetPosition(node->ToWorld(audioTriggerLocalPos) + kHalfScreenShift);
        // A page that opens over another's focus must not make the first page's zoom the one to go back to.
        if (!preSize) preSize = size;
        size = kHalfScreenSize;
    }
    // Speed and zoom change at once; only the aim waits, and it is worked out from the camera's
    // angle when the delay ends.
    Timer::After(this, delay, [this, focusPos] { m_CameraOffset = PositionToSee(focusPos); });
}

void CameraActionMgr::FocusCameraOnTarget(Ref<Node> focusGo, float delay) {
    if (focusGo) FocusCameraOnTarget(focusGo->Position(), delay, false);
}

void CameraActionMgr::FocusCameraOnTarget(std::string_view transName, float delay) {
    FocusCameraOnTarget(Node::Find(transName), delay);
}

void CameraActionMgr::FocusNow(Ref<Node> focusGo) {
    FocusCameraOnTarget(focusGo, 0);
}

void CameraActionMgr::ResetAudioTriggerLocalPos() {
    if (audioTrigger) audioTrigger->SetLocalPosition(audioTriggerLocalPos);
    // Only a zoom that a focus remembered is given back, so a page closed without one leaves the player's zoom.
    size = preSize.value_or(size);
    preSize.reset();
}

void CameraActionMgr::CameraFollowTarget(Ref<Node> target, float followSpeed) {
    targetGo = target;
    isFollowTarget = true;
    speed = followSpeed;
}

void CameraActionMgr::StopCameraFollow() {
    isFollowTarget = false;
    targetGo = nullptr;
}

void CameraActionMgr::SetPos(Vec3 pos, bool current) {
    // Set for the travelling case too, so that the glide finds the camera at its goal when it
    // resumes and does not pull it back.
    m_CameraOffset = pos;
    if (current) {
        node->SetPosition(pos);
        return;
    }
    isUsing = true;
    Tween::Move(node, pos, resetTime).SetEase(Ease::Linear);
}

void CameraActionMgr::SetRotate(Quat rotation, Action action) {
    Tween::LocalRotate(node, ToEuler(rotation), resetTime).SetEase(Ease::Linear).OnComplete([this, action] {
        // Cleared before the action runs, so an action that calls `SetPos` again keeps its own
        // suspension.
        isUsing = false;
        if (action) action();
    });
}

void CameraActionMgr::OnLateUpdate() {
    if (isUsing) return;
    const float share = Time::Delta() * speed;

    targetPos = m_CameraOffset;
    m_Camera->size = Lerp(m_Camera->size, size, share);
    // Closing in by shares may never quite arrive; the snap lets the exact comparison for `isMove`
    // come out equal.
    if (std::abs(m_Camera->size - size) <= kSizeTolerance) m_Camera->size = size;

    const bool arrived = SqrLength(node->Position() - targetPos) <= kArrivalSqrDistance;
    isMove = !arrived || m_Camera->size != size;
    if (arrived) isFocus = false;
    if (!isMove) scaleActionDelay = std::max(0.0f, scaleActionDelay - Time::Delta());
    node->SetPosition(arrived ? targetPos : Lerp(node->Position(), targetPos, share));
}

// Steps back from the point against the view, then keeps the camera's own height. At height 10 and
// a pitch of 45 degrees, facing +z, the distance is 14.14, so the point (5, 0, 20) gives (5, 10,
// 10). A point above or below height 0 ends up off the middle.
Vec3 CameraActionMgr::PositionToSee(Vec3 point) const {
    const Vec3 back = point - node->Forward() * cameraForwardDis;
    return Bounded({back.x, node->Position().y, back.z});
}

// Height passes through unclamped. Each minimum must not exceed its maximum, or `std::clamp` is
// undefined.
Vec3 CameraActionMgr::Bounded(Vec3 position) const {
    return {std::clamp(position.x, xMin, xMax), position.y, std::clamp(position.z, zMin, zMax)};
}

}  // namespace fm
