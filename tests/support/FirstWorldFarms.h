#pragma once

#include "app/GameComponents.h"
#include "farm/farms/FarmGridMgr.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"

namespace fm {

/// The tables, the attributes and the first world's farm records, as the game has them before a world scene starts.
inline void LoadFirstWorldFarms() {
    RegisterGameComponents();
    GameDataManager::Instance().Init();
    AttributeMgr::Instance().Init();
    IGame::worldIdCur = 1;
    auto& farms = FarmGridMgr::Instance();
    farms.LoadSaveData();
    farms.InitFarmGridInfos();
    farms.InitFarmInfos();
}

}  // namespace fm
