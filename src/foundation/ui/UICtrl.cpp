/*
 * Builds and closes the feature controllers through one shared list, `ForEachController`, so that
 * starting and closing keep the same order. `Init` replaces them one by one and then raises the
 * menu event; `OnCloseGame` passes over those not yet made.
 */
#include "foundation/ui/UICtrl.h"

#include "screens/farm/management/FarmManagementCtrl.h"
#include "screens/farm/naming/ChangeNameCtrl.h"
#include "screens/farm/upgrade/FarmUICtrl.h"
#include "screens/main/menu/MainMenuUICtrl.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/offline/OfflineUICtrl.h"
#include "screens/main/rebirth/RebirthUICtrl.h"
#include "screens/main/tasks/TaskUICtrl.h"
#include "shop/boosts/VipChannelCtrl.h"
#include "shop/boosts/VipTradeCtrl.h"
#include "shop/boosts/VipTrainCtrl.h"
#include "shop/double/DoubleUICtrl.h"
#include "shop/store/ShopCtrl.h"
#include "shop/vip/VipUICtrl.h"
#include "traffic/gate/ChannelUICtrl.h"
#include "traffic/parking/page/ParkingLotUICtrl.h"

namespace fm {

// Defined here because destroying the `unique_ptr` members needs the complete controller types,
// which the header only declares.
UICtrl::UICtrl() = default;
UICtrl::~UICtrl() = default;

void UICtrl::ForEachController(const auto& visit) {
    visit(parkingLotUICtrl);
    visit(farmManagementCtrl);
    visit(channelUICtrl);
    visit(farmUICtrl);
    visit(offlineUICtrl);
    visit(rebirthUICtrl);
    visit(mainMenuUICtrl);
    visit(vipUICtrl);
    visit(vipChannelCtrl);
    visit(vipTradeCtrl);
    visit(vipTrainCtrl);
    visit(doubleUICtrl);
    visit(taskUICtrl);
    visit(shopCtrl);
    visit(changeNameCtrl);
}

void UICtrl::Init() {
    ForEachController([]<class T>(std::unique_ptr<T>& controller) {
        // The old controller goes before its successor is built. Assignment alone would construct
        // the new one while the old one still lived.
        controller.reset();
        controller = std::make_unique<T>();
    });
    // Raised last, so that handlers find the full set of new controllers.
    MainMenuUIEvent::showMainMenuUI.Raise();
}

void UICtrl::OnCloseGame() {
    ForEachController([](const auto& controller) {
        if (controller) controller->OnCloseGame();
    });
}

}  // namespace fm
