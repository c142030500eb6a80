#pragma once

#include "foundation/Singleton.h"

namespace fm {

class FarmManagementMgr : public Singleton<FarmManagementMgr> {
public:
    /// Stores the running advertising campaign.
    void SaveData() {}  // TODO(campaign)

private:
    friend Singleton;
    FarmManagementMgr() = default;
};

}  // namespace fm
