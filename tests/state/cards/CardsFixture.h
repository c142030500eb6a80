#pragma once

#include <memory>

#include "farm/farms/FarmGridMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "support/EngineTest.h"

namespace fm {

/// A fresh engine with a save on disk, and the cards, managers and farms of `IGame` and `Data` as on a first start.
class CardsFixture : public EngineTest {
protected:
    CardsFixture() {
        Restart(OnDisk());
        GameDataManager::Instance().Init();
        ResetState();
    }
    ~CardsFixture() override { ResetState(); }

    EngineOptions OnDisk() const {
        EngineOptions options = DefaultOptions();
        options.saveDir = tempDir + "/save";
        return options;
    }

    /// The next run on the same save.
    void RestartGame() {
        Restart(OnDisk());
        GameDataManager::Instance().Init();
        ResetState();
    }

    /// Opens a farm of this world, at its first levels.
    static void Open(int farmId) {
        List<std::unique_ptr<FarmInfo>>& farms = FarmGridMgr::Instance()._farmInfos;
        while (farms.Count() <= farmId) {
            farms.push_back(std::make_unique<FarmInfo>());
            farms.back()->farmId = farms.back()->gridId = farms.Count() - 1;
            farms.back()->worldIds = {1};
        }
        farms[farmId]->isBuy = true;
        Data::openList[farmId] = farms[farmId].get();
    }

    static void ResetState() {
        IGame::worldIdCur = 1;
        IGame::upgradeLv.assign(41, 0);
        IGame::upgradeExp.assign(41, 0);
        IGame::managerId.clear();
        IGame::managerLv.clear();
        IGame::managerLvTrain.clear();
        IGame::managerTrainExp.clear();
        IGame::managerPower.clear();
        IGame::managerWorking.Clear();
        IGame::outputLv.Clear();
        IGame::troopsLv.Clear();
        IGame::unlocks.clear();
        IGame::buildNeed = {};
        IGame::doubleWatch = false;
        IGame::activeChristmas = false;
        IGame::subscribe = false;
        Data::ClearOpen();
        FarmGridMgr::Instance()._farmInfos.clear();
        Data::UpdateUpgradeAdd();
    }
};

}  // namespace fm
