/*
 * Plays the visiting ship's arrival and departure by setting one animator parameter, and passes
 * the ends of the clips on to `AirPortObjMgr`. `ShowSpace` leads to `SpaceCome`, and `LeaveSpace`
 * to `SpaceHidden`.
 */
#include "scene/airport/VipSpaceDingDan.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "scene/airport/AirPortObjMgr.h"

namespace fm {
namespace {

constexpr const char* kComeParameter = "come";
constexpr int kArrive = 0;
constexpr int kDepart = 1;

// A ship without an animator is left as it is.
void SetCome(Node& ship, int value) {
    if (const Ref<Animator> animator = ship.GetInChildren<Animator>()) animator->SetInt(kComeParameter, value);
}

}  // namespace

void VipSpaceDingDan::Describe(Schema& schema) {
    schema.Method("SpaceCome", &VipSpaceDingDan::SpaceCome);
    schema.Method("SpaceHidden", &VipSpaceDingDan::SpaceHidden);
}

void VipSpaceDingDan::ShowSpace() {
    node->SetActive(true);
    SetCome(*node, kArrive);
}

// Just starts the departure; the ship stays active until `SpaceHidden` switches it off.
void VipSpaceDingDan::LeaveSpace() {
    SetCome(*node, kDepart);
}

void VipSpaceDingDan::SpaceCome() {
    if (const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current()) airport->SpaceCome();
}

void VipSpaceDingDan::SpaceHidden() {
    node->SetActive(false);
    if (const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current()) airport->SpaceHidden();
}

}  // namespace fm
