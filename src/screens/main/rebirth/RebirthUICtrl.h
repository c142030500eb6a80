#pragma once

#include "engine/core/Object.h"

namespace fm {

class RebirthUIMgr;

/// Opens the world map. Made afresh for each world by the roster of the features' screens.
class RebirthUICtrl : public Object {
public:
    RebirthUICtrl();
    /// Adds the listener again after `OnCloseGame`.
    void Init();
    void OnCloseGame();

    /// Fills the view model from the world records and shows the map.
    void ShowRebirthUI();

private:
    RebirthUIMgr& _mgr;
};

}  // namespace fm
