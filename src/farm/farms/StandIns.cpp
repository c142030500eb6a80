#include "farm/crops/CropMgr.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "traffic/paths/NavPathMgr.h"

// Neutral bodies for what the farms call of the paths, the crops and the customers, until those are built.

namespace fm {

void NavPathMgr::SetBalanceStationEnterPoint(int gridId, Ref<Node> enterPoint) {
    balanceStationEnterPoints[gridId] = enterPoint;  // TODO(paths)
}

void NavPathMgr::RefreshFarmGridEnterPoint(int /*gridId*/) {}  // TODO(paths)

void NavPathMgr::RefreshNavMesh(bool /*asyncUpdate*/) {}  // TODO(paths)

void CropMgr::UpdateFlyIcon(int /*gridId*/, int /*cropId*/) {}  // TODO(crops)

Ref<Customer> CustomerMgr::GetCustomerByGUID(int id) const {
    const auto found = _customerDicByGUID.Find(id);  // TODO(customers)
    return found ? *found : nullptr;
}

void CustomerMgr::AddWaitting(int farmId, Ref<Customer> customer) {
    auto& waiting = customerWatting[farmId];  // TODO(customers)
    if (!waiting.Contains(customer)) waiting.push_back(customer);
}

void CustomerMgr::StopWaiting(Customer& customer) {
    for (auto& [farmId, waiting] : customerWatting) waiting.Remove(&customer);  // TODO(customers)
}

void Customer::After(float /*seconds*/, std::function<void()> /*step*/) {}  // TODO(customers)

Ref<CustomerBubbleUI> Customer::ShowBubble(bubbleType /*type*/, const std::string& /*text*/) {
    return nullptr;  // TODO(customers)
}

void Customer::AddSpeedClickDown() {}  // TODO(customers)

void Customer::OnCreate() {}  // TODO(customers)

void Customer::OnUpdate() {}  // TODO(customers)

}  // namespace fm
