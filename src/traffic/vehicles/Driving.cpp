/*
 * Holds the driving figures for cars and bikes and applies them one frame at a time.
 * `DriveTowards` moves and steers a vehicle and reports how far it still has to go, while the
 * caller decides when a point is reached; `Wheels` turns the wheels to match.
 */
#include "traffic/vehicles/Driving.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace fm {
namespace {

// Reach is a squared distance: 0.02 is about 0.14 units, and the bike's 0.01 is 0.1.
constexpr Handling kCar{.moveSpeed = 0.7f,
                        .rotateSpeed = 7,
                        .toNextDestinationDis = 0.02f,
                        .enterDuration = 0.3f,
                        .outSpeed = 0.3f,
                        .outRotateSpeed = 1.5f};
constexpr Handling kBike{.moveSpeed = 0.3f,
                         .rotateSpeed = 4,
                         .toNextDestinationDis = 0.01f,
                         .enterDuration = 0.5f,
                         .outSpeed = 0.2f,
                         .outRotateSpeed = 2.5f};

// Degrees a second about their own z.
constexpr float kFrontWheelTurn = -720;
constexpr float kRearWheelTurn = -1080;

}  // namespace

const Handling& Handling::Of(CarType type) {
    return type == CarType::bycicle ? kBike : kCar;
}

float DriveTowards(Node& vehicle, Vec3 target, const Handling& handling) {
    const float delta = Time::Delta();
    // The step follows the present heading, and only then does the vehicle turn, so it takes
    // corners in a curve. In a frame of 0.02 seconds a car moves 0.014 units and makes 0.14 of the
    // turn.
    vehicle.SetPosition(vehicle.Position() + vehicle.Forward() * (handling.moveSpeed * delta));
    const Vec3 dir1 = target - vehicle.Position();
    if (SqrLength(dir1) > 0) {
        const Vec3 facing = Slerp(vehicle.Forward(), dir1, delta * handling.rotateSpeed);
        if (SqrLength(facing) > 0) vehicle.SetRotation(LookRotation(facing));
    }
    return SqrLength(dir1);
}

void Wheels::Find(Ref<Node> vehicle) {
    qianLunTrans = vehicle ? vehicle->Descendant("qianlun") : nullptr;
    houLunTrans = vehicle ? vehicle->Descendant("houlun") : nullptr;
}

// At pace 1, a frame of 0.02 seconds turns the front wheel by -14.4 degrees and the rear by -21.6.
void Wheels::Roll(float pace) const {
    const float delta = Time::Delta() * pace;
    if (qianLunTrans) qianLunTrans->Rotate({0, 0, kFrontWheelTurn * delta});
    if (houLunTrans) houLunTrans->Rotate({0, 0, kRearWheelTurn * delta});
}

}  // namespace fm
