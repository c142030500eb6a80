#include "screens/main/offline/OfflineUICtrl.h"

namespace fm {

OfflineUICtrl::OfflineUICtrl() = default;
OfflineUICtrl::~OfflineUICtrl() = default;

void OfflineUICtrl::FristShowOfflinePanel() {}  // TODO(offline)
void OfflineUICtrl::OnCloseGame() {}            // TODO(offline)

}  // namespace fm
