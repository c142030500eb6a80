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
    /// The preferences that hold the balances, as decimal text.
    static constexpr const char* kCoinKey = "Game_NewSave_Coin";
    static constexpr const char* kGemKey = "Game_NewSave_Gem";

    /// Reads the balances, for each world anew. A stored balance that is no number, or below 0, is logged and replaced
    /// by the starting one.
    void Init();
    /// Stores both balances, 0 included.
    void SaveData() const;
    /// Back to the starting coins, which are stored at once.
    void OnRebirth();
    void OnCloseGame();

    /// A negative amount spends, without any check.
    void AddItem(Item item, double num, ItemGetType getType);
    /// Pays if the balance covers it, and otherwise offers the player more. `str1` names the page that charges.
    bool CostItem(Item item, double num, std::string_view str1 = "");
    bool CheckItemIsEnough(Item item, double num) const { return num <= GetItemNum(item); }
    double GetItemNum(Item item) const;
    /// The balance to follow. It stays the same object from world to world; null before the first.
    Ptr<Observable<double>> GetPropByItemType(Item item);
    /// Sets the gems without storing them, for the restore of purchases.
    void ResumeItemGem(double gemNumber) { Balance(Item::Gem).Set(gemNumber); }

    bool needDoRebirth = false;
    bool hasShowOfflinePanel = false;
    bool isCustomerCompleteFirstTrade = false;

private:
    friend Singleton;
    PlayerMgr() = default;

    /// Moves balances from the save file of older versions into the preferences.
    static void MigrateOldSave();
    static double LoadBalance(const char* key, double defaultValue);
    /// Made at 0 if the item has none yet.
    Observable<double>& Balance(Item item);
    static void RefreshShownBalances();

    std::map<Item, Observable<double>> _itemDic;
};

}  // namespace fm
