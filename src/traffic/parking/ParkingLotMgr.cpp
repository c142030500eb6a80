/*
 * Keeps the two levels of the car park, turns each into its table row, and answers how many places
 * are free and which one to take. A level lives in the save record, in the attributes and in the
 * info object; the setters update them together, and SaveData copies back from the info. The info
 * exists from InitParkingLotInfo until OnCloseGame, so callers must allow for null between worlds.
 * Queries about places read the scene's lot, which the controller sets, and find none until it
 * does.
 */
#include "traffic/parking/ParkingLotMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/util/ConfigUtil.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "state/Data.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"
#include "traffic/parking/ParkingLot.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

/// The car park as a whole, as the attributes name it.
constexpr int kWholeLotId = 99;
// Ids pack world and level: world 2, level 3 gives 2 * 10000 + 3 = 20003. Levels must stay below
// 10000, or they would run into the next world's ids.
constexpr int kWorldKeyStep = 10000;
/// The place that the tutorial points at.
constexpr std::string_view kGuidingSpaceName = "Space (19)";

void SetLevelAttribute(AttributeType type, int level) {
    AttributeMgr::Instance().ChangeAttributeValue(BuildType::ParkingLot, kWholeLotId, type, level);
}

}  // namespace

ParkingLotMgr::ParkingLotMgr() {
    Init();
}

void ParkingLotMgr::Init() {
    const GameDataManager& data = GameDataManager::Instance();
    parkingLotLvConfigs = &data.GetAllParkingLotConfig();
    parkingLotRateLvConfigs = &data.GetAllParkRateLvConfig();
}

void ParkingLotMgr::InitParkingLotInfo() {
    bool loaded = false;
    if (SaveFile::Exists(SaveKey::parkingLotSaveDataKey)) {
        const auto saved = SaveFile::Load<ParkingLotSaveData>(SaveKey::parkingLotSaveDataKey);
        // A save that fails to load falls back to level 1 for both, and the attributes are reset
        // to match.
        parkingLotSaveData = saved.value_or(ParkingLotSaveData{});
        if (!saved) {
            SetLevelAttribute(AttributeType::ParkLv, parkingLotSaveData.parkLv);
            SetLevelAttribute(AttributeType::ParkRateLv, parkingLotSaveData.parkRateLv);
        }
        // A level below the first has no row and so no model either.
        parkingLotSaveData.parkLv = std::max(1, std::min(parkingLotSaveData.parkLv, MaxLv()));
        // The outer max also covers an empty table: with a maximum of 0, min gives 0 and max lifts
        // it to 1. With a maximum of 5, a saved 9 becomes 5.
        parkingLotSaveData.parkRateLv = std::max(1, std::min(parkingLotSaveData.parkRateLv, MaxLvRate()));
        loaded = true;
    }
    if (!loaded) {
        parkingLotSaveData = ParkingLotSaveData{};
        SetLevelAttribute(AttributeType::ParkLv, parkingLotSaveData.parkLv);
        SetLevelAttribute(AttributeType::ParkRateLv, parkingLotSaveData.parkRateLv);
    }
    if (!parkingLotInfo) {
        // The info has to exist before the setters run, because they copy a row into it and skip
        // that step when it is null.
        parkingLotInfo = std::make_unique<ParkingLotInfo>();
        SetParkingLotLv(parkingLotSaveData.parkLv);
        SetParkingLotRateLv(parkingLotSaveData.parkRateLv);
    }
    parkingLotLv.Set(parkingLotSaveData.parkLv);
    parkingLotRateLv.Set(parkingLotSaveData.parkRateLv);
}

void ParkingLotMgr::SaveData() {
    if (!parkingLotInfo) return;
    parkingLotSaveData.parkLv = parkingLotInfo->parkLv;
    parkingLotSaveData.parkRateLv = parkingLotInfo->parkRateLv;
    SaveFile::Save(SaveKey::parkingLotSaveDataKey, parkingLotSaveData);
}

// Just the levels go back; the other columns keep the old row until the info is made anew. Has to
// run before OnCloseGame, which drops the info.
void ParkingLotMgr::OnRebirth() {
    if (!parkingLotInfo) return;
    parkingLotInfo->parkLv = ParkingLotSaveData{}.parkLv;
    parkingLotInfo->parkRateLv = ParkingLotSaveData{}.parkRateLv;
}

void ParkingLotMgr::OnCloseGame() {
    // Save first: SaveData reads the info and does nothing once it is gone.
    SaveData();
    parkingLotInfo.reset();
}

Ptr<const ParkingLotConfig> ParkingLotMgr::GetParkingLotConfigByLv(int parkLv) const {
    const int id = RebirthMgr::Instance().GetCurWorldLv() * kWorldKeyStep + parkLv;
    const Ptr<const ParkingLotConfig> config = parkingLotLvConfigs->Find(id);
    // Also asked of the level after the last, to learn that there is none.
    if (!config) Log::Message("已满级 或 没有找到对应停车场配置，id为： {}", id);
    return config;
}

Ptr<const ParkingLotRateLvConfig> ParkingLotMgr::GetParkingLotRateLvConfigByLv(int rateLv) const {
    const Ptr<const ParkingLotRateLvConfig> config = parkingLotRateLvConfigs->Find(rateLv);
    if (!config) Log::Error("没有找到对应停车场配置，rateLv为： {}", rateLv);
    return config;
}

// Relies on each world having the same number of rows: 40 rows over 4 worlds give 10 levels.
// Without worlds it returns 0, which avoids a division by zero.
int ParkingLotMgr::MaxLv() const {
    const int worlds = RebirthMgr::Instance().GetAllRebirthConfigs().Count();
    if (worlds == 0) return 0;
    return parkingLotLvConfigs->Count() / worlds;
}

void ParkingLotMgr::SetParkingLotLv(int lv) {
    parkingLotSaveData.parkLv = lv;
    SetLevelAttribute(AttributeType::ParkLv, lv);
    // With no row for the level, the info keeps its former values, its level among them.
    if (const auto config = GetParkingLotConfigByLv(lv)) RefreshParkingLotInfoByConfig(*config);
}

void ParkingLotMgr::SetParkingLotRateLv(int lv) {
    parkingLotSaveData.parkRateLv = lv;
    SetLevelAttribute(AttributeType::ParkRateLv, lv);
    if (const auto config = GetParkingLotRateLvConfigByLv(lv)) RefreshParkingLotRateConfig(*config);
}

// Writes into the existing object, so a caller that fetched the info before a level-up sees the
// new row through it.
void ParkingLotMgr::RefreshParkingLotInfoByConfig(const ParkingLotConfig& config) {
    if (!parkingLotInfo) return;
    ParkingLotInfo& info = *parkingLotInfo;
    info.parkLv = config.level;
    info.nameTextId = config.nameTextId;
    info.gridName = config.gridName;
    info.modelName = config.modelName;
    info.pos = ConfigUtil::VecStrToVec3(config.position);
    info.spaceNum = config.spaceNum;
    info.costId = config.costId;
    info.costNum = config.costNum;
}

void ParkingLotMgr::RefreshParkingLotRateConfig(const ParkingLotRateLvConfig& config) {
    if (!parkingLotInfo) return;
    ParkingLotInfo& info = *parkingLotInfo;
    info.parkRateLv = config.level;
    info.rateCostId = config.costId;
    info.rateCostNum = config.costNum;
    info.rate = config.rate;
}

// Empty places in the model, plus the underground capacity, minus those taken below: 6 + 20 - 15 =
// 11.
int ParkingLotMgr::GetCarSpaceCount() const {
    return CountEmpty(CarType::car) + Data::GetParkUnderCarNum() - PathMgr::underCountCar;
}

int ParkingLotMgr::GetBicycleSpaceCount() const {
    return CountEmpty(CarType::bycicle) + Data::GetParkUnderBicycleNum() - PathMgr::underCountBicycle;
}

int ParkingLotMgr::SpaceCount() const {
    return parkingLot ? parkingLot->spaceMap.Count() : 0;
}

int ParkingLotMgr::CountEmpty(CarType type) const {
    if (!parkingLot) return 0;
    int count = 0;
    for (const auto& [id, space] : parkingLot->spaceMap) {
        if (space.isEmpty && space.carType == type) ++count;
    }
    return count;
}

Ptr<Space> ParkingLotMgr::GetEmptySpace() const {
    const int n = SpaceCount();
    List<int> ids;
    // Expects ids to run from 0 to n - 1; a gap is logged by the lookup and passed over.
    for (int i = 0; i < n; ++i) ids.push_back(i);
    Random& random = Random::Game();
    // A shuffle: position i is swapped with one from i onwards, so settled positions stay put. The
    // first empty place in this order is returned; for 3, 0, 2, 1 with 3 and 0 taken, that is 2.
    for (int i = 0; i + 1 < n; ++i) std::swap(ids[i], ids[random.Range(i, n)]);
    for (const int id : ids) {
        const Ptr<Space> space = GetSpaceBySpaceId(id);
        if (space && space->isEmpty) return space;
    }
    return nullptr;
}

Ptr<Space> ParkingLotMgr::GetGuidingFirstCar() const {
    const int n = SpaceCount();
    for (int id = 0; id < n; ++id) {
        const Ptr<Space> space = GetSpaceBySpaceId(id);
        if (space && space->spaceTrans && space->spaceTrans->Name() == kGuidingSpaceName) return space;
    }
    // Without a place of that name, the one with id 0 stands in.
    const Ptr<Space> first = GetSpaceBySpaceId(0);
    if (!first) return nullptr;
    Log::Message("第一个停车位:{}", first->spaceTrans ? first->spaceTrans->Name() : std::string());
    return first;
}

Ptr<Space> ParkingLotMgr::GetSpaceBySpaceId(int spaceId) const {
    if (!parkingLot || parkingLot->spaceMap.IsEmpty()) return nullptr;
    const Ptr<Space> space = parkingLot->spaceMap.Find(spaceId);
    if (!space) Log::Error("没有找到车位，spaceId为：{}", spaceId);
    return space;
}

}  // namespace fm
