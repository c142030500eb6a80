/*
 * Declares an Object subclass whose close call has an empty body.
 */
#pragma once

#include "engine/core/Object.h"

namespace fm {

class ParkingLotUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(parking)
};

}  // namespace fm
