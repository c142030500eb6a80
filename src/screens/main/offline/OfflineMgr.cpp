#include "screens/main/offline/OfflineMgr.h"

namespace fm {

OfflineMgr::OfflineMgr() = default;

void OfflineMgr::SaveData() {}  // TODO(offline)

bool OfflineMgr::GetHasOfflineAgent() const {
    return false;  // TODO(offline)
}

void OfflineMgr::OnBuyOfflineAgent() {}  // TODO(offline)

}  // namespace fm
