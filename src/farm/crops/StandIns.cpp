#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/effects/EffectMgr.h"
#include "traffic/paths/IdlePoint.h"

// Neutral bodies for what the plots call of their neighbours, until those are built.

namespace fm {

void FarmerMgr::UpdateFarmerWorking(int /*farmId*/) {}  // TODO(workers)

// The first of each class's own hooks, so that its type is known to the checks of the sanitizer build.
void Customer::OnCreate() {}            // TODO(customers)
void Customer::OnUpdate() {}            // TODO(customers)
void EffectMgr::OnStart() {}            // TODO(effects)
void EffectMgr::CreditFlyingCoins() {}  // TODO(effects)
void IdlePoint::OnCreate() {}           // TODO(paths)

Ref<EffectController> EffectMgr::Play(int /*index*/, Vec3 /*pos*/, float /*scale*/) {
    return nullptr;  // TODO(effects)
}

bool SceneObjMgr::IsFarmerSpeed(int /*farmId*/) const {
    return false;  // TODO(building)
}

// TODO(customers)
Ref<Customer> CustomerMgr::RemoveWaitting(int farmId) {
    const auto waiting = customerWatting.Find(farmId);
    if (!waiting || waiting->empty()) return nullptr;
    const Ref<Customer> first = waiting->front();
    waiting->RemoveAt(0);
    if (first) first->isBeingServed = true;
    return first;
}

void Customer::DoTradeNew() {
    isBeingServed = false;  // TODO(customers)
}

}  // namespace fm
