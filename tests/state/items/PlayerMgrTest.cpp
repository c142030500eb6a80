/*
 * Tests how PlayerMgr keeps, spends and stores coins and gems, on a save folder that outlives the
 * engine. The fixture swaps the first engine for one that saves to disk, and Reload starts another
 * on the same folder and calls Init to read the balances back. Balances are stored as text in the
 * preferences; a save file in the older form is moved there by Init.
 */
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/PlayerMgr.h"
#include "support/EngineTest.h"

namespace fm {
namespace {

class PlayerMgrTest : public EngineTest {
protected:
    // The base class has already started an engine whose save is in memory. It is replaced before
    // the test body runs.
    PlayerMgrTest() { Restart(OnDisk()); }

    // The folder is the same at each call, which is what lets a balance survive Reload.
    EngineOptions OnDisk() const {
        EngineOptions options = DefaultOptions();
        options.saveDir = tempDir + "/save";
        return options;
    }

    /// As the game does when the player comes back.
    PlayerMgr& Reload() {
        Restart(OnDisk());
        PlayerMgr::Instance().Init();
        return PlayerMgr::Instance();
    }

    static double Coins() { return PlayerMgr::Instance().GetItemNum(Item::Coin); }
    static double Gems() { return PlayerMgr::Instance().GetItemNum(Item::Gem); }
};

TEST_F(PlayerMgrTest, ANewGameStartsWithTheStartingBalances) {
    PlayerMgr::Instance().Init();
    EXPECT_EQ(Coins(), GameConst::defaultCoinNum);
    EXPECT_EQ(Gems(), GameConst::defaultGemNum);
}

TEST_F(PlayerMgrTest, BalancesSurviveARestartAlsoWhenSpentToNothing) {
    PlayerMgr& player = Reload();
    player.AddItem(Item::Coin, 1.5e20, ItemGetType::Award);
    player.AddItem(Item::Gem, 7, ItemGetType::Award);
    player.SaveData();
    Reload();
    // Doubles near 1.5e20 lie 32768 apart, so this exact comparison passes only if the stored text
    // reads back as the very same double.
    EXPECT_EQ(Coins(), 1.5e20 + GameConst::defaultCoinNum);
    // The 7 gems are expected without adding the starting balance, so this line holds only while
    // defaultGemNum is 0.
    EXPECT_EQ(Gems(), 7);

    // Gems are stored at every change, so spending them all sticks without a save.
    EXPECT_TRUE(PlayerMgr::Instance().CostItem(Item::Gem, 7));
    EXPECT_TRUE(PlayerMgr::Instance().CostItem(Item::Coin, Coins()));
    PlayerMgr::Instance().SaveData();
    Reload();
    // A stored 0 is a real balance. If it were taken for a missing one, the player would get the
    // starting coins again.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PlayerMgrTest, PaysOnlyWhatTheBalanceCovers) {
    PlayerMgr& player = Reload();
    // A cost of 0.01 more than the balance is refused whole: nothing is taken, and it does not
    // count as a first trade.
    EXPECT_FALSE(player.CostItem(Item::Coin, GameConst::defaultCoinNum + 0.01));
    EXPECT_EQ(Coins(), GameConst::defaultCoinNum);
    EXPECT_FALSE(player.isCustomerCompleteFirstTrade);

    player.AddItem(Item::Coin, -100, ItemGetType::Award);
    EXPECT_FALSE(player.isCustomerCompleteFirstTrade) << "only a sale or a spend counts as a trade";
    // Spending exactly the balance is allowed and leaves 0.
    EXPECT_TRUE(player.CostItem(Item::Coin, Coins()));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(player.isCustomerCompleteFirstTrade);
    EXPECT_FALSE(player.CostItem(Item::Gem, 1));
}

TEST_F(PlayerMgrTest, ABadStoredBalanceIsLoggedAndTheOtherKept) {
    // Each text is something other than a finite number of at least 0. The words nan and inf need
    // a check of their own, since common number parsers accept them. Coins fall back to the
    // starting balance with one error, and the gems beside them are still read.
    for (const char* bad : {"lots", "-5", "nan", "inf", ""}) {
        Preferences::SetString(PlayerMgr::kCoinKey, bad);
        Preferences::SetString(PlayerMgr::kGemKey, "12");
        Log::ResetErrorCount();
        PlayerMgr::Instance().Init();
        EXPECT_EQ(Coins(), GameConst::defaultCoinNum) << bad;
        EXPECT_EQ(Gems(), 12) << bad;
        EXPECT_EQ(Log::ErrorCount(), 1) << bad;
    }
}

TEST_F(PlayerMgrTest, AnOlderSaveIsMovedIntoThePreferencesOnce) {
    // The preferences already hold 90 coins, to show that the older save wins over them.
    Preferences::SetString(PlayerMgr::kCoinKey, "90");
    SaveFile::Save(SaveKey::itemKey, OrderedMap<Item, double>{{Item::Coin, 500}, {Item::Gem, 7}});
    PlayerMgr::Instance().Init();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(Preferences::GetString(PlayerMgr::kCoinKey), "500");
    // The file has to go once it is moved, or the next Init would put 500 back over whatever the
    // player has by then.
    EXPECT_FALSE(SaveFile::Exists(SaveKey::itemKey));

    // An older save without any rows changes no balance, so the 500 stays, but the file is removed
    // all the same.
    SaveFile::Save(SaveKey::itemKey, OrderedMap<Item, double>{});
    PlayerMgr::Instance().Init();
    EXPECT_EQ(Coins(), 500);
    EXPECT_FALSE(SaveFile::Exists(SaveKey::itemKey));
}

TEST_F(PlayerMgrTest, AQuitAfterPayingForTheNextWorldKeepsTheStartingCoins) {
    PlayerMgr& player = Reload();
    player.AddItem(Item::Coin, 1e9, ItemGetType::Normal);
    player.OnRebirth();
    // The quit comes before the next world has begun, so closing has to finish the rebirth.
    // Otherwise the 1e9 coins of the old world would be there after the reload.
    player.OnCloseGame();
    EXPECT_FALSE(player.needDoRebirth);
    Reload();
    EXPECT_EQ(Coins(), GameConst::defaultCoinNum);
}

TEST_F(PlayerMgrTest, TheBalanceToFollowStaysFromWorldToWorld) {
    // Before the first Init there is no balance to follow, and the pointer is null.
    EXPECT_FALSE(PlayerMgr::Instance().GetPropByItemType(Item::Coin));
    PlayerMgr::Instance().Init();
    const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin);
    ASSERT_TRUE(coins);
    PlayerMgr::Instance().AddItem(Item::Coin, 5, ItemGetType::Normal);
    // Init reads the stored balance, so the 5 coins are saved first.
    PlayerMgr::Instance().SaveData();
    PlayerMgr::Instance().Init();
    // This compares pointers: Init has to set the value in the existing observable, since whoever
    // follows it would otherwise be left with a dead one.
    EXPECT_EQ(PlayerMgr::Instance().GetPropByItemType(Item::Coin), coins);
    EXPECT_EQ(coins->Value(), GameConst::defaultCoinNum + 5);
}

}  // namespace
}  // namespace fm
