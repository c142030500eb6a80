#pragma once

#include "engine/core/Object.h"

namespace fm {

class VipTradeCtrl : public Object {
public:
    void OnCloseGame() {}  // TODO(boosts)
};

}  // namespace fm
