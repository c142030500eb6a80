#pragma once

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

namespace fm {

class Node;
class ParkingLotMgr;
struct ParkingLotInfo;

/// Builds the car park and its sign with each world, and applies the levels that its page has charged for.
class ParkingLotCtrl : public Singleton<ParkingLotCtrl> {
public:
    void Init();
    void OnCloseGame();

    /// Puts the model of that level in place of the one that stands. Parked vehicles move over to it.
    void CreateParkingLot(Ref<ParkingLotInfo> info);

private:
    friend Singleton;
    ParkingLotCtrl();

    void OnLvUpSuccess();
    void OnRateLvUpSuccess();
    void OnRefreshParkingLotUI();
    void OnTap();

    void CreateSign();
    void ShowUnderground(bool isOpen);

    ParkingLotMgr& mgr;
    /// The ramp to the underground car park, and what covers its site until then.
    Ref<Node> tongdao;
    Ref<Node> zhedang;
};

}  // namespace fm
