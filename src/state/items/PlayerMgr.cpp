/*
 * Holds the currency balances as observables and links each change to storage, tasks and the pages
 * that show it. `Init` moves an old save into the preferences and then loads from there. Spending
 * is a negative gain: `CostItem` checks the balance and passes the negated price to `AddItem`,
 * which updates the observable first and refreshes the screens last.
 */
#include "state/items/PlayerMgr.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskMgr.h"
#include "screens/main/tasks/TaskUIPanel.h"
#include "shop/boxes/UIShop.h"
#include "shop/store/popups/UIGotoGem.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"

namespace fm {
namespace {

// The pages of the shortfall popup.
constexpr int kGemPage = 0;
constexpr int kCoinPage = 1;

// Anything but coins maps to the gem key, so callers filter with `IsBalance` first.
const char* KeyOf(Item item) {
    return item == Item::Coin ? PlayerMgr::kCoinKey : PlayerMgr::kGemKey;
}

bool IsBalance(Item item) {
    return item == Item::Coin || item == Item::Gem;
}

bool IsSound(double balance) {
    return std::isfinite(balance) && balance >= 0;
}

}  // namespace

void PlayerMgr::Init() {
    // This must come before the loading below, which reads the preferences that the migration
    // writes.
    MigrateOldSave();
    std::erase_if(_itemDic, [](const auto& entry) { return !IsBalance(entry.first); });
    // The observables stay the same objects, so that what follows them from an earlier world does not dangle.
    Balance(Item::Coin).Set(LoadBalance(kCoinKey, GameConst::defaultCoinNum));
    Balance(Item::Gem).Set(LoadBalance(kGemKey, GameConst::defaultGemNum));
    needDoRebirth = false;
    hasShowOfflinePanel = false;
    isCustomerCompleteFirstTrade = false;
}

void PlayerMgr::MigrateOldSave() {
    if (!SaveFile::Exists(SaveKey::itemKey)) return;
    const auto old = SaveFile::Load<OrderedMap<Item, double>>(SaveKey::itemKey);
    for (const auto& [item, balance] : old.value_or(OrderedMap<Item, double>{})) {
        const std::string text = ToText(balance);
        // A balance moves only if its text can be parsed back, because that text is what later
        // loads read.
        if (!IsBalance(item) || !ParseDouble(text)) continue;
        Preferences::SetString(KeyOf(item), text);
    }
    // With the file gone, a later `Init` cannot overwrite newer balances with these old ones.
    SaveFile::Delete(SaveKey::itemKey);
}

double PlayerMgr::LoadBalance(const char* key, double defaultValue) {
    if (!Preferences::Has(key)) return defaultValue;
    const std::string text = Preferences::GetString(key, ToText(defaultValue));
    // A missing key is a normal first start and returns above without an error; only text that is
    // present but unusable, such as a negative, infinite or NaN amount, is logged.
    const std::optional<double> balance = ParseDouble(text);
    if (balance && IsSound(*balance)) return *balance;
    Log::Error("the stored balance {} is not a sound amount, so the starting one is used: \"{}\"", key, text);
    return defaultValue;
}

Observable<double>& PlayerMgr::Balance(Item item) {
    // An existing entry is left as it is. Map nodes do not move when others are added, so
    // references and pointers to a balance stay valid.
    return _itemDic.try_emplace(item, 0.0).first->second;
}

void PlayerMgr::SaveData() const {
    for (const auto& [item, balance] : _itemDic) {
        if (IsBalance(item)) Preferences::SetString(KeyOf(item), ToText(balance.Value()));
    }
}

void PlayerMgr::OnRebirth() {
    // Only the coins go back; the gems keep their value and are saved along with them.
    Balance(Item::Coin).Set(GameConst::defaultCoinNum);
    needDoRebirth = true;
    SaveData();
}

void PlayerMgr::OnCloseGame() {
    // A quit between paying for the next world and its arrival keeps the starting coins that `OnRebirth` stored.
    needDoRebirth = false;
    SaveData();
}

void PlayerMgr::AddItem(Item item, double num, ItemGetType getType) {
    // A payment through `CostItem` also arrives as a normal gain and sets this flag.
    if (getType == ItemGetType::Normal) isCustomerCompleteFirstTrade = true;
    Observable<double>& balance = Balance(item);
    balance.Set(balance.Value() + num);
    if (item == Item::Gem) {
        IGame::SaveDiamond();
        SaveData();
    } else {
        TaskMgr::Instance().UpdateMainTaskTip();
    }
    RefreshShownBalances();
}

void PlayerMgr::RefreshShownBalances() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) {
        main->UpdateUIState();
        if (main->uiShop) main->uiShop->UpdateBtnState();
    }
    if (const Ref<TaskUIPanel> tasks = VoUIPage::GetPage<TaskUIPanel>(); tasks && tasks->isActive()) {
        tasks->UpdateBtnState();
    }
    // The hub's arrow does not depend on the main menu, so it is updated before the return for a
    // missing menu.
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->UpdateUnlockObjArrow();
    if (!main) return;
    if (main->uiFarmUp) main->uiFarmUp->UpdateCoinEnough();
    if (main->uiBuildingInfo) main->uiBuildingInfo->UpdateUI();
}

bool PlayerMgr::CostItem(Item item, double num, std::string_view /*str1*/) {
    // A price equal to the balance is covered and leaves 0. With 300 coins and a price of 500,
    // nothing is taken and the popup opens for the missing 200.
    if (num <= GetItemNum(item)) {
        AddItem(item, -num, ItemGetType::Normal);
        return true;
    }
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main || !main->uiGotoGem) return false;
    // The coin page offers what is missing, not the whole price.
    if (item == Item::Coin) main->uiGotoGem->Open(kCoinPage, num - GetItemNum(item));
    if (item == Item::Gem) main->uiGotoGem->Open(kGemPage, -1);
    return false;
}

double PlayerMgr::GetItemNum(Item item) const {
    const auto found = _itemDic.find(item);
    return found == _itemDic.end() ? 0 : found->second.Value();
}

Ptr<Observable<double>> PlayerMgr::GetPropByItemType(Item item) {
    if (_itemDic.empty()) {
        Log::Error("物品字典为空！");
        return nullptr;
    }
    const auto found = _itemDic.find(item);
    // The pointer leads into the map itself, so the caller sees later changes but does not own the
    // balance.
    return found == _itemDic.end() ? nullptr : &found->second;
}

}  // namespace fm
