#pragma once

#include "engine/core/Object.h"

namespace fm {

class VipChannelCtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(boosts)
};

}  // namespace fm
