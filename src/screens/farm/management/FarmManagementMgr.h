#pragma once

#include "foundation/Singleton.h"

namespace fm {

class FarmManagementMgr : public Singleton<FarmManagementMgr> {
public:
    void SaveData();

private:
    friend Singleton;
    FarmManagementMgr() = default;
};

}  // namespace fm
