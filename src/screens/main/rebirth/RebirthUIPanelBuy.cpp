#include <string>

#include "engine/core/Log.h"
#include "farm/customers/CustomerCtrl.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/rebirth/RebirthUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/items/PlayerMgr.h"
#include "traffic/vehicles/CarCtrl.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

/// "Save up a few more coins"
constexpr const char* kSaveUpText = "3402";
/// The main task that asks for a world to be reached.
constexpr int kWorldTaskType = 4;
constexpr int kWorldTaskBuilding = 99;

/// Attribution tokens of the first worlds bought; later worlds send none.
const char* WorldToken(int worldId) {
    switch (worldId) {
        case 2: return "b7pqzr";
        case 3: return "b1oyzk";
        default: return nullptr;
    }
}

/// Only the world after this one is for sale, and only if it exists: anything else would reset this world and load
/// none, or leave the two stores of the world level apart.
bool IsForSale(int worldId) {
    const int next = IGame::worldIdCur + 1;
    if (worldId == next && RebirthMgr::Instance().GetAllRebirthConfigs().Find(worldId)) return true;
    // "World ... is not for sale; the next world is ..."
    Log::Error("world {} cannot be bought; the next world is {}", worldId, next);
    return false;
}

/// The coin page offers what is missing. Early in the game it has nothing to offer and stays shut, and then a hint
/// answers the press in its place.
void OfferTheMissingCoins(double missing) {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiGotoGem) {
        main->uiGotoGem->Open(UIGotoGem::kCoinPage, missing);
        if (main->IsShown(main->uiGotoGem->node)) return;
    }
    VoUIPage::ShowPage<TipUIPanel>(kSaveUpText);
}

}  // namespace

void RebirthUIPanel::OnBuyCityBtnClick(int worldId) {
    if (GameManager::Instance().isLoadingScene()) return;
    if (!IsForSale(worldId)) return;

    PlayerMgr& player = PlayerMgr::Instance();
    const double coins = player.GetItemNum(Item::Coin);
    const Ref<FarmInfo> newest = Data::GetLastFarmInfo();
    const KelAnalystic::Properties properties{
        {"birth_lev", std::to_string(worldId)},
        {"online_day_num", std::to_string(IGame::daysLogin)},
        {"money_left", UnitUtils::ConvertToUnit(coins, 2)},
        {"sale_speed", UnitUtils::ConvertToUnit(Data::saleMin, 2)},
        {"farm_last_lev", std::to_string(newest ? newest->priceLv : 0)},
        {"farm_last_index", std::to_string(newest ? newest->farmId : 0)},
        {"session_num", std::to_string(IGame::AwakeNumber)},
    };

    const double price = Data::NextWorldPrice();
    if (price > coins) {
        OfferTheMissingCoins(price - coins);
        return;
    }

    KelAnalystic::Analystic("rebirth_new", properties);
    if (const char* token = WorldToken(worldId)) KelAnalystic::EventAdjust(token, "", "", "");

    // What the old world leaves behind that its scene does not take with it.
    IGame::Resetlv();
    CustomerCtrl::Instance().CustomerClear();
    PathMgr::ChangeLand();
    if (const Ref<SceneObjMgr> sites = SceneObjMgr::Current()) sites->ChangeLand();
    UIGuide::Reborn();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ChangeLand();
    IGame::ResetStock();
    IGame::SetWorldLevelCur(worldId);
    CarCtrl::Instance().ResetTrainState();

    // Pays, resets the farms, the gate, the car park and the coins, and loads the new world.
    RebirthUIEvent::onRebirth.Raise(worldId);

    Data::SetChannelReset();
    Data::ClearOpen();
    TaskMgr::Instance().Get(kWorldTaskType, kWorldTaskBuilding, worldId);
    CustomerCtrl::Instance().ClearDisposable();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) {
        hub->PowerOver();
        hub->Clear();
    }
    IGame::ChangeLand();
}

}  // namespace fm
