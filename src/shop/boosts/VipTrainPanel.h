#pragma once

#include "foundation/ui/VoUIPage.h"

namespace fm {

class VipTrainPanel : public VoUIPage {
public:
    void UpdateBuyAlready() {}  // TODO(boosts)
};

}  // namespace fm
