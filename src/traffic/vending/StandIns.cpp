// Neutral bodies for what other features build. Each gives the answer of a finished tutorial and an idle screen.

#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {

bool UIGuide::CanGetSale() {
    return true;  // TODO(tutorial)
}
void UIGuide::ComeAutoSale2() {}  // TODO(tutorial)
bool UIGuide::CanUpgradePark() {
    return true;  // TODO(tutorial)
}
void UIGuide::ComePark0(Ref<Node> /*lvUpBtn*/) {}  // TODO(tutorial)
void UIGuide::ComePark2(Ref<Node> /*backBtn*/) {}  // TODO(tutorial)
void UIGuide::ComeMainBtnAd() {}                   // TODO(tutorial)

float UIMainMenuPanel::addAdEffect = 0;          // TODO(screen)
void UIMainMenuPanel::CloseGuideParkOnOpen() {}  // TODO(screen)

Ptr<const ParkingLotConfig> ParkingLotMgr::GetParkingLotConfigByLv(int /*parkLv*/) const {
    return nullptr;  // TODO(parking)
}
Ptr<const ParkingLotRateLvConfig> ParkingLotMgr::GetParkingLotRateLvConfigByLv(int /*rateLv*/) const {
    return nullptr;  // TODO(parking)
}
int ParkingLotMgr::GetCarSpaceCount() const {
    return 0;  // TODO(parking)
}
int ParkingLotMgr::GetBicycleSpaceCount() const {
    return 0;  // TODO(parking)
}

}  // namespace fm
