#pragma once

#include "foundation/Singleton.h"

namespace fm {

class NavPathMgr;

/// Keeps the vehicles' roads in step with the car park's model.
class NavPathCtrl : public Singleton<NavPathCtrl> {
public:
    void Init();
    void OnCloseGame();

private:
    friend Singleton;
    NavPathCtrl();

    void RefreshParkingLot();

    NavPathMgr& mgr;
};

}  // namespace fm
