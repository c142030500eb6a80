// What the gate calls in features that are being built beside it.

#include "farm/customers/CustomerMgr.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {

Ref<Customer> CustomerMgr::GetCustomerByGUID(int id) const {
    const auto found = _customerDicByGUID.Find(id);  // TODO(customers)
    return found ? *found : nullptr;
}

int CustomerMgr::NumOnWay(int channel) const {
    const auto found = _onWay.Find(channel);  // TODO(customers)
    return found ? found->Count() : 0;
}

bool UIGuide::GateCanOpen() {
    return true;  // TODO(tutorial)
}

void UIGuide::ComeUpgradeDoorUI(Ref<Node> /*target*/) {}  // TODO(tutorial)

void UIGuide::ComeCloseDoorBtn(Ref<Node> /*target*/) {}  // TODO(tutorial)

void UIMainMenuPanel::CloseGuideDoorOnOpen() {}  // TODO(tutorial)

void UIMainMenuPanel::SetGuideDoor() {}  // TODO(tutorial)

std::string ChangeNameMgr::curFarmName() const {
    return "";  // TODO(naming)
}

}  // namespace fm
