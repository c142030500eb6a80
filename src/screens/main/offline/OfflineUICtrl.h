#pragma once

#include "engine/core/Object.h"

namespace fm {

class OfflineUICtrl : public Object {
public:
    void FristShowOfflinePanel() {}  // TODO(offline)
    void OnCloseGame() {}            // TODO(offline)
};

}  // namespace fm
