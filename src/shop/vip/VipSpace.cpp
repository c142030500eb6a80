/*
 * Plays the rocket's landing and take-off through one animator parameter, and reacts when their
 * clips call back. ShowSpace begins the visit and LeaveSpace ends it, with SpaceHidden switching
 * the node off at the end.
 */
#include "shop/vip/VipSpace.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "shop/vip/VipCtrl.h"

namespace fm {
namespace {

constexpr const char* kComeParameter = "come";
constexpr int kLand = 0;
constexpr int kTakeOff = 1;

void SetCome(Node& rocket, int value) {
    if (const Ref<Animator> animator = rocket.GetInChildren<Animator>()) animator->SetInt(kComeParameter, value);
}

}  // namespace

void VipSpace::Describe(Schema& schema) {
    // The clips reach these methods by the quoted names, so a rename must be made in both places.
    schema.Method("VipCome", &VipSpace::VipCome);
    schema.Method("SpaceHidden", &VipSpace::SpaceHidden);
}

void VipSpace::ShowSpace() {
    // Switching it off and on again starts its animation over.
    node->SetActive(false);
    node->SetActive(true);
    SetCome(*node, kLand);
}

void VipSpace::LeaveSpace() {
    SetCome(*node, kTakeOff);
}

void VipSpace::VipCome() {
    VipCtrl::Instance().OnCreateVipNpc();
}

void VipSpace::SpaceHidden() {
    node->SetActive(false);
}

}  // namespace fm
