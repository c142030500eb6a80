/*
 * Answers the game's arrival and departure events by making vehicles and giving them roads. An
 * arrival tries a free place first, then the underground car park, and is otherwise driven up to
 * the full car park and away again. Vehicles that take a place are entered in `CarMgr` under its
 * id, and a departure finds them there; those turned away are in no list and are steered by their
 * own arrival event. The train runs apart from this, on tweens, with `mgr.hasTrain` keeping it to
 * one at a time. `Init` and `OnCloseGame` must come in pairs, since one adds the listeners that
 * the other removes.
 */
#include "traffic/vehicles/CarCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "farm/customers/CustomerInfo.h"
#include "farm/customers/CustomerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/util/TweenUtil.h"
#include "scene/camera/CameraActionMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/items/AttributeMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/parking/ParkingLotUIEvent.h"
#include "traffic/parking/Space.h"
#include "traffic/paths/NavPathMgr.h"
#include "traffic/vehicles/Car.h"
#include "traffic/vehicles/CarMgr.h"
#include "traffic/vehicles/IPath.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {
namespace {

// `DoCarLeave` tests for this id before it looks for a vehicle, so no ordinary place may use it.
constexpr int kTrainSpaceId = 999;
constexpr int kWholeLotId = 99;
constexpr const char* kPoolName = "Game";
constexpr const char* kCarNodeName = "CarNode";
constexpr const char* kCarName = "car";
constexpr Vec3 kSpawnEuler{0, -90, 0};
constexpr const char* kGuideTextCarKey = "Game_showGuideTextCar";
constexpr float kGuideTextDelay = 1.8f;
/// The share of the free places that is filled at once when a world opens.
constexpr float kSimulateWeight = 0.2f;
/// The world whose train is an express.
constexpr int kExpressWorld = 4;

constexpr float kTrainLegSeconds = 5;
constexpr Vec3 kTrainPunch{0, 0.1f, -0.05f};
constexpr float kTrainPunchSeconds = 0.3f;
constexpr float kWhistleDelay = 0.5f;
constexpr float kWhistleVolume = 0.7f;
constexpr float kUnloadDelay = 1;

List<CustomerInfo> GetCustomerInfo(int count) {
    return CustomerMgr::Instance().GetCustomerInfo(count);
}

void RefreshParkOccupancy() {
    FarmManagementEvent::refreshFinanceUI.Raise(FinanceStatusType::ParkOccupancy);
}

Road GetEnterParkNavWPLst(const Space& space) {
    return NavPathMgr::Instance().GetEnterParkNavWPLst(space);
}
Road GetQuitParkNavWPLst(const Space& space) {
    return NavPathMgr::Instance().GetQuitParkNavWPLst(space);
}
Road GetPartrolNavWPLst(CarType type) {
    return NavPathMgr::Instance().GetPartrolNavWPLst(type);
}
Road GetLeaveNavWPLst(CarType type) {
    return NavPathMgr::Instance().GetLeaveNavWPLst(type);
}

// The upper bound is exclusive, so the draw is 0 or 1 and both types are equally likely.
CarType DrawType() {
    return Random::Game().Range(0, 2) == 0 ? CarType::car : CarType::bycicle;
}

}  // namespace

CarCtrl::CarCtrl() : mgr(CarMgr::Instance()) {}

// Each `Add` here has its `Remove` in `OnCloseGame`; a new listener needs both.
void CarCtrl::Init() {
    GameEvent::doSpawnCarEvent.Add(this, &CarCtrl::DoSpawnCar);
    GameEvent::doCarLeave.Add(this, &CarCtrl::DoCarLeave);
    GameEvent::refreshCarState.Add(this, &CarCtrl::RefreshCarState);
    GameEvent::doSpawnVipCarEvent.Add(this, &CarCtrl::DoSpawnVipCar);
    GameEvent::onCarArrivePartrolPoint.Add(this, &CarCtrl::OnCarArrivePartrolPoint);
    InitSimulationCar();
}

void CarCtrl::OnCloseGame() {
    disposable.Cancel();
    mgr.OnCloseGame();
    GameEvent::doSpawnCarEvent.Remove(this, &CarCtrl::DoSpawnCar);
    GameEvent::doCarLeave.Remove(this, &CarCtrl::DoCarLeave);
    GameEvent::refreshCarState.Remove(this, &CarCtrl::RefreshCarState);
    GameEvent::doSpawnVipCarEvent.Remove(this, &CarCtrl::DoSpawnVipCar);
    GameEvent::onCarArrivePartrolPoint.Remove(this, &CarCtrl::OnCarArrivePartrolPoint);
}

void CarCtrl::InitSimulationCar() {
    if (GameManager::Instance().isLoadingScene() || !UIGuide::CanComePerson()) return;
    mgr.isSimulate = true;
    // The cast rounds down: 14 free places give 2.8 and so 2 vehicles, and 4 or fewer give none.
    const int count = static_cast<int>(ParkingLotMgr::Instance().GetRemainSpaceCount() * kSimulateWeight);
    for (int i = 0; i < count; ++i) DoSpawnCar();
    // Until now the new vehicles stand at the start of their roads. This puts them on their places
    // and marks them as arrived, and it must happen while `isSimulate` is still set, because their
    // passengers are to skip the gate.
    if (count > 0) RefreshCarState();
    mgr.isSimulate = false;
}

void CarCtrl::DoSpawnCar() {
    ParkingLotMgr& parking = ParkingLotMgr::Instance();
    Ptr<Space> space;
    if (isFristCar) {
        space = parking.GetGuidingFirstCar();
        // The flag falls at the first arrival, whatever place was found, so later ones ask for an
        // ordinary free place.
        isFristCar = false;
    } else {
        space = parking.GetEmptySpace();
    }
    if (space && space->isEmpty) {
        SendToSpace(*space);
        return;
    }
    if (!SendUnderground()) TurnAway();
    ParkingLotUIEvent::refreshParkingLotUI.Raise();
}

// The place is marked as taken only once the vehicle exists, so a missing kind or model leaves it
// free for the next arrival. The kind is drawn to suit the type of the place.
void CarCtrl::SendToSpace(Space& space) {
    const Ptr<const CarInfo> kind = mgr.GetCarInfoByCarType(space.carType);
    if (!kind) {
        Log::Error("没有找到车辆配置数据！！！");
        return;
    }
    const Ref<Car> car = CreateCar(*kind);
    if (!car) return;
    SetCarDestination(car, space, true);
    mgr.AddToCarDic(space.spaceId, car);
    space.isEmpty = false;
    RefreshParkOccupancy();
    ParkingLotUIEvent::refreshParkingLotUI.Raise();
    AttributeMgr::Instance().AddAttributeValue(BuildType::ParkingLot, kWholeLotId, AttributeType::WorkTimes, 1);
}

bool CarCtrl::SendUnderground() {
    const bool carRoom = PathMgr::underCountCar < Data::GetParkUnderCarNum();
    const bool bikeRoom = PathMgr::underCountBicycle < Data::GetParkUnderBicycleNum();
    const Ref<PathMgr> underground = PathMgr::Current();
    if (!underground || (!carRoom && !bikeRoom)) return false;
    // With room for both types the draw decides; otherwise it is the type that still has room.
    // With 3 of 4 cars and 2 of 2 bikes below, a car goes down.
    const CarType type = carRoom && bikeRoom ? DrawType() : carRoom ? CarType::car : CarType::bycicle;
    underground->Instantiate(type);
    return true;
}

// Starts a trip in two legs: `SetPartrol` takes the vehicle up to the car park, and the event
// raised there leads through `OnCarArrivePartrolPoint` to `SetCarLeave`.
void CarCtrl::TurnAway() {
    const CarType type = DrawType();
    const Ref<Car> car = CreateCarOfType(type);
    if (car) SetCarPartrol(car, type);
}

Ref<Car> CarCtrl::CreateCarOfType(CarType type) {
    const Ptr<const CarInfo> kind = mgr.GetCarInfoByCarType(type);
    if (!kind) {
        Log::Error("没有找到车辆配置数据！！！");
        return nullptr;
    }
    return CreateCar(*kind);
}

Ref<Car> CarCtrl::CreateCar(const CarInfo& info) {
    const Ref<Pool> pool = Pool::Find(kPoolName);
    const Ref<Node> parent = Node::Find(kCarNodeName);
    const Ref<Node> vehicle = pool ? pool->Spawn(info.modelName, parent) : nullptr;
    if (!vehicle) {
        Log::Error("No vehicle model found: {}", info.modelName);
        return nullptr;
    }
    vehicle->SetName(kCarName);
    const Vec3 start = info.carType == CarType::bycicle ? mgr.bikeSpawnPos() : mgr.carSpawnPos();
    // Only x and z come from the starting point; the height stays as the pool delivered it.
    vehicle->SetPosition({start.x, vehicle->Position().y, start.z});
    vehicle->SetEuler(kSpawnEuler);

    // A pooled vehicle may still carry its `Car` from an earlier visit, so one is added only if
    // there is none.
    const Ref<Car> car = vehicle->GetOrAdd<Car>();
    car->InitCar(info);
    // The passengers must be drawn before the bike event below, which hands them on to its
    // listeners.
    car->customerInfos = GetCustomerInfo(info.loadCount);
    if (info.carType == CarType::bycicle) GameEvent::doSpawnBikeCustomer.Raise(car, car->customerInfos);
    if (ISave::GetInt(kGuideTextCarKey) == 0) {
        // Saved before the delay starts, so a second vehicle made within those 1.8 seconds does
        // not show the remark as well.
        ISave::SetInt(kGuideTextCarKey, 1);
        TweenUtil::Delay(car, kGuideTextDelay, [car] {
            // The vehicle may be gone by the time the delay ends, hence the second test.
            if (car) car->GuideCar();
        });
    }
    return car;
}

void CarCtrl::SetCarDestination(Ref<Car> car, const Space& space, bool isEnterPark) {
    if (!car) return;
    car->SetDestination(isEnterPark ? GetEnterParkNavWPLst(space) : GetQuitParkNavWPLst(space), space.spaceId,
                        isEnterPark);
}

void CarCtrl::SetCarPartrol(Ref<Car> car, CarType type) {
    if (car) car->SetPartrol(GetPartrolNavWPLst(type));
}

void CarCtrl::SetCarLeave(Ref<Car> car, CarType type) {
    if (car) car->SetLeave(GetLeaveNavWPLst(type));
}

void CarCtrl::OnCarArrivePartrolPoint(Ref<Car> car, CarType type) {
    if (car) SetCarLeave(car, type);
}

// Both the vehicle and its place are checked before anything changes, so a failed call leaves the
// records as they were.
void CarCtrl::DoCarLeave(int spaceId) {
    if (spaceId == kTrainSpaceId) {
        DoVipCarExitAnim();
        return;
    }
    const Ref<Car> car = mgr.GetCarByParkId(spaceId);
    if (!car) {
        Log::Error("没有找到对应的车辆, spaceId为：{}", spaceId);
        return;
    }
    const Ptr<Space> space = ParkingLotMgr::Instance().GetSpaceBySpaceId(spaceId);
    if (!space || space->isEmpty) {
        Log::Error("没有找到对应的停车场 或 停车场为空, spaceId为：{}", spaceId);
        return;
    }
    SetCarDestination(car, *space, false);
    space->isEmpty = true;
    // If the entry stayed, `RefreshCarsTrans` would put the departing vehicle back on its place. A
    // second departure for the same id now finds no vehicle and is logged.
    mgr.RemoveCar(spaceId);
    RefreshParkOccupancy();
    ParkingLotUIEvent::refreshParkingLotUI.Raise();
}

void CarCtrl::RefreshCarState() {
    mgr.RefreshCarsTrans();
}

void CarCtrl::DoSpawnVipCar(int customerNum) {
    // A call is dropped, not queued, while a train is about. The flag is set before the model is
    // made, and `DoVipCarEnterAnim` clears it again if there is none.
    if (mgr.hasTrain) return;
    mgr.hasTrain = true;
    CreateVipCar();
    DoVipCarEnterAnim(customerNum);
}

void CarCtrl::CreateVipCar() {
    // The model is kept between visits and only hidden on leaving, so later visits just move it
    // back to its start and show it.
    if (!vipTrain) {
        const Template train = Template::Find(Data::GetTrainPath());
        if (!train) {
            Log::Error("No train model found: {}", Data::GetTrainPath());
            return;
        }
        vipTrain = train.Instantiate(Node::Find(kCarNodeName));
    }
    vipTrain->SetPosition(mgr.vipCarSpawnPoint());
    vipTrain->SetActive(true);
}

// Loops without end, so the caller must keep the tween and kill it when the train's move
// completes.
Tween CarCtrl::SwayTrain() const {
    return Tween::PunchScale(vipTrain, kTrainPunch, kTrainPunchSeconds, 1, 1).SetLoops(Tween::kForever);
}

void CarCtrl::DoVipCarEnterAnim(int customerNum) {
    if (!vipTrain) {
        // Without its model the train can bring nobody, so it is gone at once.
        mgr.hasTrain = false;
        return;
    }
    const Tween sway = SwayTrain();
    // Slows down towards the stop. Counted from the call, the whistle sounds at 0.5 seconds, the
    // train stands at 5 and the riders are let off at 6.
    Tween::Move(vipTrain, mgr.vipCarStatePoint(), kTrainLegSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, sway, customerNum] {
            if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->StopCameraFollow();
            sway.Kill();
            Tween::Delay(vipTrain, kUnloadDelay, [customerNum] { GameEvent::onVipCarArrive.Raise(customerNum, {}); });
        });
    // Drops a whistle still due from an earlier train before the new one is stored.
    disposable.Cancel();
    const AudioName whistle = IGame::worldIdCur == kExpressWorld ? AudioName::TrainEnterSpeed : AudioName::TrainEnter;
    disposable = Timer::After(vipTrain, kWhistleDelay,
                              [whistle] { AudioController::Instance().SoundPlay(whistle, kWhistleVolume); });
}

void CarCtrl::DoVipCarExitAnim() {
    if (!vipTrain) {
        mgr.hasTrain = false;
        return;
    }
    const Tween sway = SwayTrain();
    // Gathers speed as it leaves. `hasTrain` falls only at the end of the move, so calls made
    // during these 5 seconds are still turned down.
    Tween::Move(vipTrain, mgr.vipCarEndPoint(), kTrainLegSeconds).SetEase(Ease::InQuad).OnComplete([this, sway] {
        sway.Kill();
        vipTrain->SetActive(false);
        mgr.hasTrain = false;
    });
}

// Clears just the flag, so that `DoSpawnVipCar` accepts a call again; the model is not touched.
void CarCtrl::ResetTrainState() {
    mgr.hasTrain = false;
}

}  // namespace fm
