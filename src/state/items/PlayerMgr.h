#pragma once

#include <map>
#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/reactive/Observable.h"
#include "foundation/Singleton.h"
#include "state/items/Item.h"

namespace fm {

/// The player's coins and gems. All earning and spending goes through it. Gems are stored at every change, coins at
/// the save points.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    /// Reads the balances, for each world anew.
    void Init();
    void SaveData() const;
    /// Back to the starting coins.
    void OnRebirth();
    void OnCloseGame();

    /// A negative amount spends, without any check.
    void AddItem(Item item, double num, ItemGetType getType);
    /// Pays if the balance covers it, and otherwise offers the player more.
    bool CostItem(Item item, double num, std::string_view str1 = "");
    bool CheckItemIsEnough(Item item, double num) const { return num <= GetItemNum(item); }
    double GetItemNum(Item item) const;
    /// Lasts until the next world has loaded; null before the first.
    Ptr<Observable<double>> GetPropByItemType(Item item);
    void ResumeItemGem(double gemNumber) { _itemDic[Item::Gem].Set(gemNumber); }

    bool needDoRebirth = false;
    bool hasShowOfflinePanel = false;
    bool isCustomerCompleteFirstTrade = false;

private:
    friend Singleton;
    PlayerMgr() = default;

    std::map<Item, Observable<double>> _itemDic;
};

}  // namespace fm
