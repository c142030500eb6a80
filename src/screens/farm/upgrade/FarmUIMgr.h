#pragma once

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

namespace fm {

struct FarmInfo;

class FarmUIMgr : public Singleton<FarmUIMgr> {
public:
    double GetFarmProductTotalSpeed(Ref<FarmInfo> /*info*/) const { return 0; }  // TODO(upgrade)

private:
    friend Singleton;
    FarmUIMgr() = default;
};

}  // namespace fm
