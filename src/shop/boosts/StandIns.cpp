#include "shop/vip/VipCtrl.h"

namespace fm {

void VipCtrl::OnCreateShip(bool /*isGuide*/) {}  // stand-in
void VipCtrl::DoVipNpcGoBackShip() {}            // stand-in

}  // namespace fm
