/*
 * Looks up currency rows in the item table and hands out their icon names and name text ids.
 * `InitConfigs` must run first; until then each id counts as unknown.
 */
#include "state/items/ItemMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "state/config/GameDataManager.h"

namespace fm {

void ItemMgr::InitConfigs() {
    _itemConfigs = &GameDataManager::Instance().GetAllItemConfig();
}

Ptr<const ItemConfig> ItemMgr::GetItemById(int itemId) const {
    // Item ids run from 1 without gaps.
    const bool known = _itemConfigs && itemId <= _itemConfigs->Count();
    const Ptr<const ItemConfig> row = known ? _itemConfigs->Find(itemId) : nullptr;
    if (!row) Log::Error("没有找到物品配置，itemId为：{}", itemId);
    return row;
}

Ptr<const ItemConfig> ItemMgr::Describe(int itemId) const {
    const Ptr<const ItemConfig> row = GetItemById(itemId);
    // An unknown id is logged twice, by the lookup and here, and the null goes on to the caller.
    if (!row) Log::Error("没有找到该物品数据，itemId为：{}", itemId);
    return row;
}

std::string ItemMgr::GetItemIconNameById(int itemId) const {
    const Ptr<const ItemConfig> row = Describe(itemId);
    return row ? row->iconName : "";
}

int ItemMgr::GetItemNameIdByItemId(int itemId) const {
    const Ptr<const ItemConfig> row = Describe(itemId);
    if (!row) return -1;
    // The table holds the id as text, so a known item can also end in -1 when that text does not
    // parse.
    const std::optional<int> nameId = ParseInt(row->itemNameId);
    if (!nameId) Log::Error("the item {} has no text id for its name: \"{}\"", itemId, row->itemNameId);
    return nameId.value_or(-1);
}

}  // namespace fm
