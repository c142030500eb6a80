#pragma once

#include "foundation/Singleton.h"

namespace fm {

class FarmManagementMgr : public Singleton<FarmManagementMgr> {
public:
    /// Stores the running advertising campaign.
    void SaveData() {}  // TODO(finance)

private:
    friend Singleton;
    FarmManagementMgr() = default;
};

}  // namespace fm
