#pragma once

#include "engine/core/Object.h"

namespace fm {

class ChannelUICtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(gate)
};

}  // namespace fm
