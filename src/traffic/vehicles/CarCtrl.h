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
    void Init();
    void OnCloseGame();

    /// Fills a share of the free places at once, unless a world is loading or the tutorial still holds people back.
    void InitSimulationCar();

    /// At its start, with its passengers drawn and no road yet. Null if its template is missing.
    Ref<Car> CreateCar(const CarInfo& info);
    void SetCarDestination(Ref<Car> car, const Space& space, bool isEnterPark);
    /// Sends it up to the full car park.
    void SetCarPartrol(Ref<Car> car, CarType type);
    /// Sends it on from there.
    void SetCarLeave(Ref<Car> car, CarType type);

    void CreateVipCar();
    void DoVipCarEnterAnim(int customerNum);
    void DoVipCarExitAnim();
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
