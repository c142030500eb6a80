/*
 * Alternates between `Swing`, which turns the node to and fro and counts the turns, and `Rest`,
 * which waits and then starts a new round.
 */
#include "foundation/ui/behaviours/Animation_RotateZ.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

namespace fm {

void Animation_RotateZ::Describe(Schema& schema) {
    schema.Field("left", &Animation_RotateZ::left);
    schema.Field("zMax", &Animation_RotateZ::zMax);
    schema.Field("speed", &Animation_RotateZ::speed);
    schema.Field("idleMax", &Animation_RotateZ::idleMax);
    schema.Field("rotateNumMax", &Animation_RotateZ::rotateNumMax);
}

void Animation_RotateZ::Stop() {
    // The angle in `add` is kept, so enabling the component again goes on from there.
    node->SetLocalRotation({});
    SetEnabled(false);
}

void Animation_RotateZ::OnUpdate() {
    if (isIdle) {
        Rest();
    } else {
        Swing();
    }
}

void Animation_RotateZ::Rest() {
    idle += Time::Delta();
    if (idle <= idleMax) return;
    // A round after a pause starts towards negative angles, whatever `left` was set to at first.
    left = false;
    isIdle = false;
}

void Animation_RotateZ::Swing() {
    constexpr float kUpright = 2;
    add.z += (left ? speed : -speed) * Time::Delta();
    // It turns only once past the limit: at speed 80 and a 0.02 s frame, by up to 1.6 degrees.
    if (left ? add.z > zMax : add.z < -zMax) {
        left = !left;
        ++rotateNum;
    }
    node->SetLocalEuler(add);

    if (node->LocalEuler().z >= kUpright || rotateNum < rotateNumMax) return;
    idle = 0;
    rotateNum = 0;
    isIdle = true;
}

}  // namespace fm
