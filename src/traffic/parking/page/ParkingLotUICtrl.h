#pragma once

#include "engine/core/Object.h"

namespace fm {

class ParkingLotUIMgr;

/// Opens the car park's page, and checks and charges its two level-ups before announcing them.
class ParkingLotUICtrl : public Object {
public:
    ParkingLotUICtrl();
    /// Adds the listeners again after `OnCloseGame`.
    void Init();
    void OnCloseGame();

    void ShowParkingLotPanel();
    void OnLvUp();
    void OnRateLvUp();
    /// Only while the page is shown.
    void OnRefreshParkingLotUI();

private:
    void AddListeners();
    void SendAnalytics(const char* buttonPosition) const;

    ParkingLotUIMgr& _mgr;
};

}  // namespace fm
