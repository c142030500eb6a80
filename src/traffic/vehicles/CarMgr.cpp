/*
 * Sorts the configured vehicles by type, keeps track of which vehicle holds which place, and finds
 * the points at which vehicles start. `CarCtrl` draws a kind here, then enters the vehicle under
 * the id of its place and removes it on departure. The points are looked up by tag on first use
 * and remembered.
 */
#include "traffic/vehicles/CarMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "state/config/GameDataManager.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/vehicles/Car.h"

namespace fm {

// A row of any other type goes into neither list and so is never drawn.
CarMgr::CarMgr() {
    for (const CarConfig& row : GameDataManager::Instance().GetAllCarConfigs()) {
        const CarInfo info{
            .carId = row.id, .carType = row.carType, .modelName = row.modelName, .loadCount = row.loadCount};
        if (row.carType == CarType::car) carInfos.push_back(info);
        if (row.carType == CarType::bycicle) bikeInfos.push_back(info);
    }
}

// The result points into a list that is filled only in the constructor, so it stays valid as long
// as the manager does.
Ptr<const CarInfo> CarMgr::GetCarInfoByCarType(CarType type) const {
    const List<CarInfo>& kinds = type == CarType::bycicle ? bikeInfos : carInfos;
    if (type == CarType::MaxMark || kinds.empty()) return nullptr;
    return &kinds[Random::Game().Range(0, kinds.Count())];
}

Ref<Car> CarMgr::GetCarByParkId(int spaceId) const {
    const auto found = carDic.Find(spaceId);
    if (!found || !*found) {
        Log::Error("在该停车场没有找到对应的车辆，targetParkId为：{}", spaceId);
        return nullptr;
    }
    return *found;
}

// A second vehicle under the same id replaces the first in the list.
void CarMgr::AddToCarDic(int spaceId, Ref<Car> car) {
    if (!car) return;
    carDic[spaceId] = car;
}

void CarMgr::RefreshCarsTrans() {
    ParkingLotMgr& parking = ParkingLotMgr::Instance();
    // A vehicle that was still leaving goes back to the pool, which changes the list.
    const OrderedMap<int, Ref<Car>> cars = carDic;
    for (const auto& [spaceId, car] : cars) {
        const Ptr<Space> space = parking.GetSpaceBySpaceId(spaceId);
        if (!car || !space || !space->spaceInTrans || !space->spaceTrans) continue;
        const Vec3 in = space->spaceInTrans->Position();
        car->node->SetPosition(in);
        // Runs from the place's node to its "in" node: from (4, 0, 0) to (4, 0, 2) gives (0, 0,
        // 2), so the vehicle looks along z. If the two coincide there is no direction, and it
        // keeps its rotation.
        const Vec3 facing = in - space->spaceTrans->Position();
        if (SqrLength(facing) > 0) car->node->SetRotation(LookRotation(facing));
        car->OnChangeParkingLot();
    }
}

void CarMgr::OnCloseGame() {
    carDic.Clear();
    carSpawn_ = Vec3{};
}

Vec3 CarMgr::Tagged(Vec3& kept, std::string_view tag) {
    // Zero stands for "not found yet", so a failed search is repeated at the next call.
    if (kept != Vec3{}) return kept;
    if (const Ref<Node> found = Node::FindWithTag(tag)) kept = found->Position();
    return kept;
}

Vec3 CarMgr::carSpawnPos() {
    return Tagged(carSpawn_, "CarSpawnPos");
}

Vec3 CarMgr::bikeSpawnPos() {
    return Tagged(bikeSpawn_, "BikeSpawnPos");
}

Vec3 CarMgr::vipCarSpawnPoint() {
    return Tagged(trainSpawn_, "VipCarSpawnPoint");
}

Vec3 CarMgr::vipCarStatePoint() {
    return Tagged(trainStop_, "VipCarStatePoint");
}

Vec3 CarMgr::vipCarEndPoint() {
    return Tagged(trainEnd_, "VipCarEndPoint");
}

}  // namespace fm
