#pragma once

#include "foundation/Singleton.h"

namespace fm {

class VipCtrl : public Singleton<VipCtrl> {
public:
    void Init() {}         // TODO(vip)
    void OnCloseGame() {}  // TODO(vip)

private:
    friend Singleton;
    VipCtrl() = default;
};

}  // namespace fm
