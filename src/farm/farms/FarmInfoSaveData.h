#pragma once

#include "engine/storage/StoredValue.h"

namespace fm {

/// The levels of one farm as the save file keeps them. Everything else about a farm is worked out from these.
struct FarmInfoSaveData {
    int priceLv = 1;
    int tradeLv = 1;
    int waiterLv = 1;
    int farmerLv = 1;
    int productSpeedLv = 1;
    int vipCustomerLv = 0;
    int vipFarmerLv = 0;
    int cropStrengthenLv = 0;
    bool isBuy = false;

    FM_RECORD(priceLv, tradeLv, waiterLv, farmerLv, productSpeedLv, vipCustomerLv, vipFarmerLv, cropStrengthenLv, isBuy)
};

}  // namespace fm
