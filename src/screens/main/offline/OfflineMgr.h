#pragma once

#include "foundation/Singleton.h"

namespace fm {

class OfflineMgr : public Singleton<OfflineMgr> {
public:
    void SaveData() {}                                 // TODO(offline)
    bool GetHasOfflineAgent() const { return false; }  // TODO(offline)

private:
    friend Singleton;
    OfflineMgr() = default;
};

}  // namespace fm
