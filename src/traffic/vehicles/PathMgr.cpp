/*
 * Makes the vehicles that go underground and holds the nodes that form their roads. `Instantiate`
 * picks a template, counts the vehicle against the room for its type, seats a rider if it is a
 * bike, and hands it to `IPath`, which drives it from then on. `CarCtrl` compares the counts with
 * the room available before it calls.
 */
#include "traffic/vehicles/PathMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "traffic/vehicles/IPath.h"

namespace fm {
namespace {

constexpr const char* kRideNode = "rideNode";

// Gives null when there are no templates; without `at`, the node stays where it was made.
Ref<Node> MakeOneOf(const List<Template>& templates, Ref<Node> parent, Ref<Node> at) {
    if (templates.empty()) return nullptr;
    const Ref<Node> made = templates[Random::Game().Range(0, templates.Count())].Instantiate(parent);
    if (at) made->SetPosition(at->Position());
    return made;
}

}  // namespace

// The three template lists are optional because the code copes with empty ones: no vehicle is
// made, or the bike goes without a rider.
void PathMgr::Describe(Schema& schema) {
    schema.OptionalField("cars", &PathMgr::cars);
    schema.OptionalField("bicycles", &PathMgr::bicycles);
    schema.OptionalField("npcs", &PathMgr::npcs);
    schema.Field("rootCar", &PathMgr::rootCar);
    schema.Field("bornPosCar", &PathMgr::bornPosCar);
    schema.Field("bornPosBicycle", &PathMgr::bornPosBicycle);
    schema.Field("carEnter0", &PathMgr::carEnter0);
    schema.Field("bicycleEnter0", &PathMgr::bicycleEnter0);
    schema.Field("carIn1", &PathMgr::carIn1);
    schema.Field("bickycleIn1", &PathMgr::bickycleIn1);
    schema.Field("carOut1", &PathMgr::carOut1);
    schema.Field("bicycleOut1", &PathMgr::bicycleOut1);
    schema.Field("bornCustomer0", &PathMgr::bornCustomer0);
    schema.Field("bornCustomer1", &PathMgr::bornCustomer1);
}

void PathMgr::OnCreate() {
    SceneSingleton::OnCreate();
    // Every world shares these roads, so they stay while the worlds change.
    if (!node->Parent()) node->KeepAcrossLoads();
}

// The manager can outlive a world, so the counts have to be zeroed by hand.
void PathMgr::ChangeLand() {
    underCountCar = 0;
    underCountBicycle = 0;
}

Ref<IPath> PathMgr::Instantiate(CarType carType) {
    if (carType != CarType::car && carType != CarType::bycicle) return nullptr;
    const bool isBike = carType == CarType::bycicle;
    const Ref<Node> vehicle = MakeOneOf(isBike ? bicycles : cars, rootCar, isBike ? bornPosBicycle : bornPosCar);
    if (!vehicle) {
        Log::Error("The underground car park has no vehicle template");
        return nullptr;
    }
    // Counted only once the vehicle exists, so a missing template takes up no room.
    ++count;
    (isBike ? underCountBicycle : underCountCar) += 1;
    const Ref<IPath> path = vehicle->GetOrAdd<IPath>();
    path->Enter(carType, isBike ? SeatRider(vehicle) : 0);
    return path;
}

// Returns the index of the rider chosen, which `IPath` later turns into a model name; with no
// riders it is 0.
int PathMgr::SeatRider(Ref<Node> bike) const {
    if (npcs.empty()) return 0;
    const int npcType = Random::Game().Range(0, npcs.Count());
    const Ref<Node> seat = bike->Descendant(kRideNode);
    // A bike model without the seat node carries its rider on its own root.
    const Ref<Node> rider = npcs[npcType].Instantiate(seat ? seat : bike);
    // Clears the template's own offset, turn and scale, so the rider sits exactly on the seat.
    rider->SetLocalScale(1);
    rider->SetLocalPosition({});
    rider->SetLocalRotation(Quat{});
    return npcType;
}

}  // namespace fm
