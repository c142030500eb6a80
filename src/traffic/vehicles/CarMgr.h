#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "traffic/vehicles/CarInfo.h"

namespace fm {

class Car;

/// The kinds of vehicle, the vehicles that hold a place, and the points of the world at which they start.
class CarMgr : public Singleton<CarMgr> {
public:
    /// A random kind of that type; null if there is none.
    Ptr<const CarInfo> GetCarInfoByCarType(CarType type) const;

    /// Parked, or on their way in.
    int GetCurSceneCarCount() const { return carDic.Count(); }
    /// Null, and logged, if the place has none.
    Ref<Car> GetCarByParkId(int spaceId) const;
    void AddToCarDic(int spaceId, Ref<Car> car);
    void RemoveCar(int spaceId) { carDic.Remove(spaceId); }
    /// Puts every vehicle that holds a place on it, parked.
    void RefreshCarsTrans();

    void OnCloseGame();

    Vec3 carSpawnPos();
    Vec3 bikeSpawnPos();
    // Where the train starts, stops and ends.
    Vec3 vipCarSpawnPoint();
    Vec3 vipCarStatePoint();
    Vec3 vipCarEndPoint();

    /// By the id of their place.
    OrderedMap<int, Ref<Car>> carDic;
    /// From the call for a train until it has left.
    bool hasTrain = false;
    /// While vehicles are being put straight on their places. Their passengers skip the gate.
    bool isSimulate = false;

private:
    friend Singleton;
    CarMgr();

    List<CarInfo> carInfos;
    List<CarInfo> bikeInfos;

    // Zero until they have been looked up.
    Vec3 carSpawn_;
    Vec3 bikeSpawn_;
    Vec3 trainSpawn_;
    Vec3 trainStop_;
    Vec3 trainEnd_;

    /// Looks it up when it is still zero.
    static Vec3 Tagged(Vec3& kept, std::string_view tag);
};

}  // namespace fm
