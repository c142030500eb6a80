#pragma once

#include <memory>

#include "foundation/Singleton.h"

namespace fm {

class ChangeNameCtrl;
class ChannelUICtrl;
class DoubleUICtrl;
class FarmManagementCtrl;
class FarmUICtrl;
class MainMenuUICtrl;
class OfflineUICtrl;
class ParkingLotUICtrl;
class RebirthUICtrl;
class ShopCtrl;
class TaskUICtrl;
class VipChannelCtrl;
class VipTradeCtrl;
class VipTrainCtrl;
class VipUICtrl;

/// The controllers of the features' screens. Each world gets new ones; all are null before the first.
class UICtrl : public Singleton<UICtrl> {
public:
    ~UICtrl() override;

    /// Makes the controllers, then shows the main menu.
    void Init();
    /// Closes them. They stay until the next `Init`.
    void OnCloseGame();

    std::unique_ptr<ParkingLotUICtrl> parkingLotUICtrl;
    std::unique_ptr<FarmManagementCtrl> farmManagementCtrl;
    std::unique_ptr<ChannelUICtrl> channelUICtrl;
    std::unique_ptr<FarmUICtrl> farmUICtrl;
    std::unique_ptr<OfflineUICtrl> offlineUICtrl;
    std::unique_ptr<RebirthUICtrl> rebirthUICtrl;
    std::unique_ptr<MainMenuUICtrl> mainMenuUICtrl;
    std::unique_ptr<VipUICtrl> vipUICtrl;
    std::unique_ptr<VipChannelCtrl> vipChannelCtrl;
    std::unique_ptr<VipTradeCtrl> vipTradeCtrl;
    std::unique_ptr<VipTrainCtrl> vipTrainCtrl;
    std::unique_ptr<DoubleUICtrl> doubleUICtrl;
    std::unique_ptr<TaskUICtrl> taskUICtrl;
    std::unique_ptr<ShopCtrl> shopCtrl;
    std::unique_ptr<ChangeNameCtrl> changeNameCtrl;

private:
    friend Singleton;
    UICtrl();

    /// In the order in which they start and close.
    void ForEachController(const auto& visit);
};

}  // namespace fm
