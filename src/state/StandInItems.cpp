// TODO(items): stand-ins for the balances, attributes, items and managers until they are built. They keep coins and
// gems in memory only, and store nothing.

#include "state/IGame.h"
#include "state/items/AttributeMgr.h"
#include "state/items/ItemMgr.h"
#include "state/items/PlayerMgr.h"

namespace fm {

void ItemMgr::InitConfigs() {}

void AttributeMgr::Init() {}
void AttributeMgr::OnCloseGame() {}

void PlayerMgr::Init() {
    _itemDic[Item::Coin];
    _itemDic[Item::Gem];
}
void PlayerMgr::SaveData() const {}
void PlayerMgr::OnRebirth() {}
void PlayerMgr::OnCloseGame() {}

void PlayerMgr::AddItem(Item item, double num, ItemGetType /*getType*/) {
    auto& balance = _itemDic[item];
    balance.Set(balance.Value() + num);
}

bool PlayerMgr::CostItem(Item item, double num, std::string_view /*str1*/) {
    if (!CheckItemIsEnough(item, num)) return false;
    AddItem(item, -num, ItemGetType::None);
    return true;
}

double PlayerMgr::GetItemNum(Item item) const {
    const auto found = _itemDic.find(item);
    return found == _itemDic.end() ? 0 : found->second.Value();
}

Ptr<Observable<double>> PlayerMgr::GetPropByItemType(Item item) {
    const auto found = _itemDic.find(item);
    return found == _itemDic.end() ? nullptr : &found->second;
}

void IGame::GetManagerMax(int /*personId*/) {}
void IGame::InitOutputTroops() {}
void IGame::LoadManager() {}
void IGame::SaveManager() {}

}  // namespace fm
