#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class VipChannelPanel : public VoUIPage {
public:
    void UpdateBuyAlready() {}  // TODO(boosts)
};

}  // namespace fm
