#pragma once

#include "engine/core/Object.h"

namespace fm {

class ParkingLotUIMgr;

/// Opens the car park's page, and checks and charges its two level-ups before announcing them.
class ParkingLotUICtrl : public Object {
public:
    /// Takes the page's model and listens for the page's requests.
    ParkingLotUICtrl();
    /// Adds the listeners again after `OnCloseGame`.
    void Init();
    /// Stops listening, before the world closes.
    void OnCloseGame();

    /// Fills the page from the car park, with its next levels, and shows it.
    void ShowParkingLotPanel();
    /// Charges the next car park level, or the next arrival-rate level, has it granted, stores it and shows the
    /// page again; nothing at the last level.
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
