#include "traffic/parking/ParkingLotMgr.h"

namespace fm {

ParkingLotMgr::ParkingLotMgr() = default;  // TODO(parking)

int ParkingLotMgr::MaxLv() const {
    return 0;  // TODO(parking)
}

}  // namespace fm
