#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/tween/Tween.h"
#include "foundation/Singleton.h"
#include "state/config/records/ConfigEnums.h"

namespace fm {

class Car;
class CarMgr;
struct CarInfo;
struct Space;

/// Makes a vehicle for each arrival, and sends it to a place, underground or away. It also runs the train.
class CarCtrl : public Singleton<CarCtrl> {
public:
    /// Listens for arrivals and departures, and fills the car park as the world starts.
    void Init();
    /// Stops listening and forgets the world's vehicles.
    void OnCloseGame();

    /// Fills a share of the free places at once, unless a world is loading or the tutorial still holds people back.
    void InitSimulationCar();

    /// At its start, with its passengers drawn and no road yet. Null if its template is missing.
    Ref<Car> CreateCar(const CarInfo& info);
    /// Sends it into its place, or out of it.
    void SetCarDestination(Ref<Car> car, const Space& space, bool isEnterPark);
    /// Sends it up to the full car park.
    void SetCarPartrol(Ref<Car> car, CarType type);
    /// Sends it on from there.
    void SetCarLeave(Ref<Car> car, CarType type);

    /// Makes the train's model once, where it waits to come in.
    void CreateVipCar();
    /// The train comes in and lets its riders off, or leaves again; without its model it is gone at once.
    void DoVipCarEnterAnim(int customerNum);
    void DoVipCarExitAnim();
    /// No train is on its way.
    void ResetTrainState();

private:
    friend Singleton;
    CarCtrl();

    void DoSpawnCar();
    void DoCarLeave(int spaceId);
    void RefreshCarState();
    void DoSpawnVipCar(int customerNum);
    void OnCarArrivePartrolPoint(Ref<Car> car, CarType type);

    Ref<Car> CreateCarOfType(CarType type);
    void SendToSpace(Space& space);
    /// Tells whether there was room.
    bool SendUnderground();
    void TurnAway();
    Tween SwayTrain() const;

    CarMgr& mgr;
    Ref<Node> vipTrain;
    /// The first vehicle of a run goes to the tutorial's place.
    bool isFristCar = true;
    /// The train's whistle, while it is due.
    Subscription disposable;
};

}  // namespace fm
