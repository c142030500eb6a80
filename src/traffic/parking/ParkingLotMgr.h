#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/storage/StoredValue.h"
#include "foundation/Singleton.h"
#include "state/config/Table.h"
#include "state/config/records/TrafficConfigs.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/Space.h"

namespace fm {

class ParkingLot;
class RemainSpaceUI;

/// The levels of the present world's car park, as they are saved.
struct ParkingLotSaveData {
    int parkLv = 1;
    int parkRateLv = 1;

    FM_RECORD(parkLv, parkRateLv)
};

/// The car park's levels, their tables and saving, and the questions about its places.
class ParkingLotMgr : public Singleton<ParkingLotMgr> {
public:
    /// Takes the level tables.
    void Init();
    /// Loads the saved levels. One that has no row becomes the nearest that has.
    void InitParkingLotInfo();
    /// Stores both levels; nothing between worlds.
    void SaveData();
    /// Goes back to the first levels, which the closing world then saves.
    void OnRebirth();
    /// Saves, and drops the info.
    void OnCloseGame();

    /// Null between worlds.
    Ref<ParkingLotInfo> GetParkingLotInfo() const { return parkingLotInfo.get(); }
    /// The car park's model in the scene; null before it is made.
    Ref<ParkingLot> GetParkingLot() const { return parkingLot; }

    /// Of the present world. Null, and logged, if there is none.
    Ptr<const ParkingLotConfig> GetParkingLotConfigByLv(int parkLv) const;
    /// The row of an arrival-rate level. Null, and logged, if there is none.
    Ptr<const ParkingLotRateLvConfig> GetParkingLotRateLvConfigByLv(int rateLv) const;
    /// Every arrival-rate level.
    const Table<ParkingLotRateLvConfig>& GetParkingLotRateLvConfigs() const { return *parkingLotRateLvConfigs; }
    /// The highest car park level of a world, and the highest arrival-rate level.
    int MaxLv() const;
    int MaxLvRate() const { return parkingLotRateLvConfigs->Count(); }
    /// Whether the level lies beyond the last. Ask with the present level + 1.
    bool CheckIsMaxLv(int lv) const { return lv > MaxLv(); }
    bool CheckIsMaxRateLv(int rateLv) const { return rateLv > MaxLvRate(); }

    /// Puts the car park, or its arrival rate, at a level, with that level's row.
    void SetParkingLotLv(int lv);
    void SetParkingLotRateLv(int lv);
    /// Copies a level's row into the car park's record.
    void RefreshParkingLotInfoByConfig(const ParkingLotConfig& config);
    void RefreshParkingLotRateConfig(const ParkingLotRateLvConfig& config);

    /// Free places, those underground included.
    int GetRemainSpaceCount() const { return GetCarSpaceCount() + GetBicycleSpaceCount(); }
    /// Free places for cars, and for bicycles.
    int GetCarSpaceCount() const;
    int GetBicycleSpaceCount() const;

    // A place goes with its model at the next level-up, so keep its id and not the pointer.
    /// A random one of either kind; null if all are taken.
    Ptr<Space> GetEmptySpace() const;
    /// The place of the tutorial's first car, taken or not.
    Ptr<Space> GetGuidingFirstCar() const;
    /// Null when the car park has no such place, which is logged once it has any.
    Ptr<Space> GetSpaceBySpaceId(int spaceId) const;

    Ref<RemainSpaceUI> remainSpaceUI;
    Ref<ParkingLot> parkingLot;
    Observable<int> parkingLotLv{1};
    Observable<int> parkingLotRateLv{1};

private:
    friend Singleton;
    ParkingLotMgr();

    int SpaceCount() const;
    int CountEmpty(CarType type) const;

    std::unique_ptr<ParkingLotInfo> parkingLotInfo;
    ParkingLotSaveData parkingLotSaveData;
    Ptr<const Table<ParkingLotConfig>> parkingLotLvConfigs;
    Ptr<const Table<ParkingLotRateLvConfig>> parkingLotRateLvConfigs;
};

}  // namespace fm
