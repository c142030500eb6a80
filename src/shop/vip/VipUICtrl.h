#pragma once

#include "engine/core/Object.h"

namespace fm {

class VipUIMgr;

/// Opens the VIP visitor's offer page, with a new roll each time. One is made for each world.
class VipUICtrl : public Object {
public:
    VipUICtrl();
    /// Listens again; nothing calls it, since each world makes a new controller.
    void Init();
    void OnCloseGame();

    void ShowUI();

private:
    /// Rolls the offer from the current world's row; with none, the page keeps its last offer.
    void UpdateVipUIData();

    VipUIMgr* _mgr;
};

}  // namespace fm
