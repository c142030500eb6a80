/*
 * Carries out what the car park's page asks for: it opens the page, checks and charges for
 * level-ups, and refreshes the page when places change. A purchase looks up the next row, takes
 * the price, and raises a success event on which the car park's controller applies the level.
 * Saving, showing the page again and analytics follow the raise and so work with the new level.
 * The page reads one data object held by the UI manager, which must be filled before the page is
 * shown.
 */
#include "traffic/parking/page/ParkingLotUICtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/audio/AudioController.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/upgrade/UpgradeSave.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/page/ParkingLotPanel.h"
#include "traffic/parking/page/ParkingLotUIMgr.h"

namespace fm {
namespace {

constexpr float kProgressFillVolume = 0.8f;

}  // namespace

ParkingLotUICtrl::ParkingLotUICtrl() : _mgr(ParkingLotUIMgr::Instance()) {
    AddListeners();
}

void ParkingLotUICtrl::Init() {
    AddListeners();
}

void ParkingLotUICtrl::AddListeners() {
    ParkingLotUIEvent::showParkingLotPanel.Add(this, &ParkingLotUICtrl::ShowParkingLotPanel);
    ParkingLotUIEvent::onLvUpBtnClick.Add(this, &ParkingLotUICtrl::OnLvUp);
    ParkingLotUIEvent::onRateLvUpBtnClick.Add(this, &ParkingLotUICtrl::OnRateLvUp);
    ParkingLotUIEvent::refreshParkingLotUI.Add(this, &ParkingLotUICtrl::OnRefreshParkingLotUI);
}

// The counterpart of AddListeners: a handler added there needs its removal here, or it would go on
// answering events after the world has closed.
void ParkingLotUICtrl::OnCloseGame() {
    ParkingLotUIEvent::showParkingLotPanel.Remove(this, &ParkingLotUICtrl::ShowParkingLotPanel);
    ParkingLotUIEvent::onLvUpBtnClick.Remove(this, &ParkingLotUICtrl::OnLvUp);
    ParkingLotUIEvent::onRateLvUpBtnClick.Remove(this, &ParkingLotUICtrl::OnRateLvUp);
    ParkingLotUIEvent::refreshParkingLotUI.Remove(this, &ParkingLotUICtrl::OnRefreshParkingLotUI);
}

void ParkingLotUICtrl::ShowParkingLotPanel() {
    ParkingLotMgr& lot = ParkingLotMgr::Instance();
    const Ref<ParkingLotInfo> info = lot.GetParkingLotInfo();
    _mgr.SetParkingLotInfo(info ? &*info : nullptr);
    _mgr.SetRemainSpaceCount(lot.GetRemainSpaceCount());
    if (info) {
        // The question is put for the next level: at level 5 of 5 it is 6 > 5, so true. No row is
        // looked up then, which spares the log a message about a level that cannot exist.
        const bool isMaxLv = lot.CheckIsMaxLv(info->parkLv + 1);
        const bool isMaxRateLv = lot.CheckIsMaxRateLv(info->parkRateLv + 1);
        _mgr.SetIsMaxLv(isMaxLv, isMaxRateLv);
        if (!isMaxLv) {
            if (const Ptr<const ParkingLotConfig> next = lot.GetParkingLotConfigByLv(info->parkLv + 1)) {
                _mgr.SetNextLvConfig(*next);
            } else {
                Log::Error("没有找到下一级停车场配置！");
            }
        }
        if (!isMaxRateLv) {
            if (const Ptr<const ParkingLotRateLvConfig> next =
                    lot.GetParkingLotRateLvConfigByLv(info->parkRateLv + 1)) {
                _mgr.SetNextRateLvConfig(*next);
            } else {
                Log::Error("没有找到下一级来车速率配置！");
            }
        }
    }
    // The page gets a pointer to the manager's own data and not a copy, so later setter calls
    // change what it reads.
    VoUIPage::ShowPage<ParkingLotPanel>(PageData(&_mgr.GetData()));
}

void ParkingLotUICtrl::OnLvUp() {
    ParkingLotMgr& lot = ParkingLotMgr::Instance();
    const Ref<ParkingLotInfo> info = lot.GetParkingLotInfo();
    // All checks stand before CostItem, so nothing is charged when the info, a further level or
    // its row is missing.
    if (!info || lot.CheckIsMaxLv(info->parkLv + 1)) return;
    const Ptr<const ParkingLotConfig> next = lot.GetParkingLotConfigByLv(info->parkLv + 1);
    if (!next) return;
    // CostItem has the last word: if it returns false, the level stays as it is, whatever the
    // button looked like.
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(next->costId), next->costNum)) return;
    ParkingLotUIEvent::onLvUpSuccess.Raise();
    UpgradeSave::SaveProgress();
    // Shown again in full, because the next price, the gain in places and the maximum flags have
    // moved with the level.
    ShowParkingLotPanel();
    SendAnalytics("space");
}

void ParkingLotUICtrl::OnRateLvUp() {
    ParkingLotMgr& lot = ParkingLotMgr::Instance();
    const Ref<ParkingLotInfo> info = lot.GetParkingLotInfo();
    if (!info || lot.CheckIsMaxRateLv(info->parkRateLv + 1)) return;
    const Ptr<const ParkingLotRateLvConfig> next = lot.GetParkingLotRateLvConfigByLv(info->parkRateLv + 1);
    if (!next) return;
    if (!PlayerMgr::Instance().CostItem(static_cast<Item>(next->costId), next->costNum)) return;
    ParkingLotUIEvent::onRateLvUpSuccess.Raise();
    UpgradeSave::SaveProgress();
    // The bar has filled up: the last arrival level is reached.
    if (lot.CheckIsMaxRateLv(info->parkRateLv + 1)) {
        // The info is updated in place during the raise, so its level is already the new one:
        // going from 9 to 10 of 10 asks for 11 > 10 and plays the sound.
        AudioController::Instance().SoundPlay(AudioName::ProgressFill, kProgressFillVolume);
    }
    ShowParkingLotPanel();
    if (const Ref<ObjMgr> objects = ObjMgr::Current()) objects->PlayEffectLot();
    SendAnalytics("famous");
}

void ParkingLotUICtrl::OnRefreshParkingLotUI() {
    const Ref<ParkingLotPanel> page = VoUIPage::GetPage<ParkingLotPanel>();
    // Without this check, a change in the free places would open the page by itself, since
    // ShowPage is also the way to refresh it.
    if (!page || !page->isActive()) return;
    // Just the free count is renewed; levels and prices stay as ShowParkingLotPanel last set them.
    _mgr.SetRemainSpaceCount(ParkingLotMgr::Instance().GetRemainSpaceCount());
    VoUIPage::ShowPage<ParkingLotPanel>(PageData(&_mgr.GetData()));
}

// Called after the purchase, so the levels sent are the new ones. A missing info or farm is
// reported as 0.
void ParkingLotUICtrl::SendAnalytics(const char* buttonPosition) const {
    const Ref<ParkingLotInfo> info = ParkingLotMgr::Instance().GetParkingLotInfo();
    KelAnalystic::Properties properties;
    properties["btn_pos"] = buttonPosition;
    properties["space_lev"] = std::to_string(info ? info->parkLv : 0);
    properties["famous_lev"] = std::to_string(info ? info->parkRateLv : 0);
    properties["birth_lev"] = std::to_string(IGame::worldIdCur);
    const Ref<FarmInfo> lastFarm = Data::GetLastFarmInfo();
    properties["farm_last_lev"] = std::to_string(lastFarm ? lastFarm->priceLv : 0);
    properties["farm_last_index"] = std::to_string(lastFarm ? lastFarm->farmId : 0);
    KelAnalystic::Analystic("carpark_new", properties);
}

}  // namespace fm
