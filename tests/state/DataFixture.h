#pragma once

#include <memory>

#include "farm/farms/FarmGridMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/PlayerMgr.h"
#include "support/EngineTest.h"

namespace fm {

/// The real tables, and farms that the test lays out itself. What the test changes in `IGame` and `Data` is undone
/// after it.
class DataFixture : public EngineTest {
protected:
    DataFixture() { GameDataManager::Instance().Init(); }
    ~DataFixture() override {
        Data::ClearOpen();
        IGame::worldIdCur = 1;
        IGame::subscribe = false;
        IGame::upgradeLv.clear();
    }

    /// A farm record at that id, with the records below it made as needed; open ones count in `Data`.
    static Ref<FarmInfo> AddFarm(int farmId, bool open = true, int priceLv = 1) {
        auto& farms = FarmGridMgr::Instance()._farmInfos;
        while (farms.Count() <= farmId) {
            farms.push_back(std::make_unique<FarmInfo>());
            farms.back()->farmId = farms.back()->gridId = farms.Count() - 1;
        }
        Ref<FarmInfo> info = farms[farmId].get();
        info->priceLv = priceLv;
        if (open) Data::AddOpen(info);
        return info;
    }

    static void SetCoins(double coins) {
        PlayerMgr& player = PlayerMgr::Instance();
        player.AddItem(Item::Coin, coins - player.GetItemNum(Item::Coin), ItemGetType::None);
    }
};

}  // namespace fm
