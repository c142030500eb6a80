#include "shop/store/ShopCtrl.h"

#include "shop/store/ShopMgr.h"

namespace fm {

ShopCtrl::ShopCtrl() : _mgr(ShopMgr::Instance()) {}
ShopCtrl::~ShopCtrl() = default;

void ShopCtrl::OnCloseGame() {}                     // TODO(store)
void ShopCtrl::SetRecommend(bool /*recomend1*/) {}  // TODO(store)
void ShopCtrl::CreateLiberty() {}                   // TODO(store)

}  // namespace fm
