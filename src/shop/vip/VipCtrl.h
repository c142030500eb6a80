#pragma once

#include "foundation/Singleton.h"

namespace fm {

class VipCtrl : public Singleton<VipCtrl> {
public:
    void Init() {}         // TODO(vip)
    void OnCloseGame() {}  // TODO(vip)
    /// Starts a visit.
    void OnCreateShip(bool isGuide);
    /// Sends the visitor back to its ship.
    void DoVipNpcGoBackShip();

private:
    friend Singleton;
    VipCtrl() = default;
};

}  // namespace fm
