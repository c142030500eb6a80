// stand-in: the store seam's answers until the seam itself is in.

#include "engine/platform/Store.h"
#include "shop/store/IAP_Ctrl.h"

namespace fm {

// stand-in
void IAP_Ctrl::PurchaseButtonClick(std::string_view /*productId*/) {}

}  // namespace fm
