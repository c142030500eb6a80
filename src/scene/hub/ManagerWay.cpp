/*
 * Walks a node round a closed loop of points, with a timed rest at each. SetPath comes first,
 * since an empty path makes OnUpdate return at once. After that each update either runs down
 * idleTime or takes one step, and Rest picks the next point on arrival.
 */
#include "scene/hub/ManagerWay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/util/GOUtil.h"
#include "scene/building/ItemAddSpeed.h"

namespace fm {
namespace {

/// Squared, so about 0.03 from the point.
constexpr float kArrivedWithin = 0.001f;
constexpr const char* kWalk = "walk";
constexpr const char* kHighlight = "Prefabs/Effects/PFB_eff_Guide";
constexpr float kHighlightScale = 0.15f;

float DistanceSquared(Vec3 a, Vec3 b) {
    const Vec3 step = b - a;
    return step.x * step.x + step.y * step.y + step.z * step.z;
}

}  // namespace

void ManagerWay::Describe(Schema& schema) {
    schema.OptionalField("itemAddSpeed", &ManagerWay::itemAddSpeed);
    schema.Field("moveSpeed", &ManagerWay::moveSpeed);
    schema.Field("idleTimeMax", &ManagerWay::idleTimeMax);
}

void ManagerWay::SetPath(List<Ref<Node>> points) {
    path = std::move(points);
    index = 0;
    animator = node->GetInChildren<Animator>();
    // Index 0 is also the first target, so a first step shorter than about 0.03 counts as an
    // arrival, and the manager rests here before leaving for point 1.
    if (!path.empty() && path[0]) node->SetPosition(path[0]->Position());
}

void ManagerWay::OnUpdate() {
    if (path.empty() || index >= path.Count() || !path[index]) return;
    if (idleTime > 0) {
        idleTime -= Time::Delta();
        if (idleTime > 0) return;
        idleTime = 0;
        if (animator) animator->SetBool(kWalk, true);
        return;
    }
    // The step follows the heading left by the previous update; LookAt then turns the node for the
    // next one.
    node->SetPosition(node->Position() + node->Forward() * moveSpeed * Time::Delta());
    const Vec3 target = path[index]->Position();
    node->LookAt(target);
    if (DistanceSquared(node->Position(), target) < kArrivedWithin) Rest();
}

void ManagerWay::Rest() {
    idleTime = idleTimeMax;
    if (animator) animator->SetBool(kWalk, false);
    // The path wraps: with 3 points, index 2 is followed by 0.
    index = (index + 1) % path.Count();
}

void ManagerWay::ShowGuideSelect() {
    if (!tipTrans) {
        tipTrans = GOUtil::CreateGO(kHighlight, node, false);
        // tipTrans stays empty, so the next call tries again.
        if (!tipTrans) return;
        tipTrans->SetLocalPosition({});
        tipTrans->SetLocalScale(kHighlightScale);
    }
    tipTrans->SetActive(true);
}

void ManagerWay::HideGuideSelect() {
    if (tipTrans) tipTrans->SetActive(false);
}

}  // namespace fm
