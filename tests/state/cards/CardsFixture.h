#pragma once

#include <memory>

#include "farm/grid/FarmInfo.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "support/EngineTest.h"

namespace fm {

/// A fresh engine with a save on disk, and the cards, managers and farms of `IGame` and `Data` as on a first start.
class CardsFixture : public EngineTest {
protected:
    CardsFixture() {
        Restart(OnDisk());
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
        ResetState();
    }

    /// Opens a farm of this world.
    void Open(int farmId) {
        auto& farm = farms.emplace_back(std::make_unique<FarmInfo>());
        farm->farmId = farmId;
        Data::openList[farmId] = farm.get();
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
        Data::UpdateUpgradeAdd();
    }

    List<std::unique_ptr<FarmInfo>> farms;
};

}  // namespace fm
