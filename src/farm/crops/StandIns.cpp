#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/effects/EffectMgr.h"

// Neutral bodies for what the plots call of their neighbours, until those are built.

namespace fm {

void FarmerMgr::UpdateFarmerWorking(int /*farmId*/) {}  // TODO(workers)

Ref<EffectController> EffectMgr::Play(int /*index*/, Vec3 /*pos*/, float /*scale*/) {
    return nullptr;
}  // TODO(effects)

bool SceneObjMgr::IsFarmerSpeed(int /*farmId*/) const {
    return false;
}  // TODO(building)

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
    isBeingServed = false;
}  // TODO(customers)

}  // namespace fm
