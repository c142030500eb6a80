#include "farm/crops/CropMgr.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "traffic/paths/NavPathMgr.h"

// Neutral bodies for what the farms call of the paths, the crops and the customers, until those are built.

namespace fm {

void CropMgr::UpdateFlyIcon(int /*gridId*/, int /*cropId*/) {}  // TODO(crops)

}  // namespace fm
