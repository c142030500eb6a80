#pragma once

#include <string>

#include "foundation/Singleton.h"
#include "state/config/Table.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

/// The names and icons of the currencies. An unknown id is logged.
class ItemMgr : public Singleton<ItemMgr> {
public:
    void Init() { InitConfigs(); }
    void InitConfigs();
    void OnCloseGame() {}

    Ptr<const ItemConfig> GetItemById(int itemId) const;
    /// Empty for an unknown id.
    std::string GetItemIconNameById(int itemId) const;
    /// A text id, or -1.
    int GetItemNameIdByItemId(int itemId) const;

private:
    friend Singleton;
    ItemMgr() = default;

    Ptr<const ItemConfig> Describe(int itemId) const;

    Ptr<const Table<ItemConfig>> _itemConfigs;
};

}  // namespace fm
