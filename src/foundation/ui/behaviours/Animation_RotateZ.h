#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

/// Wiggles its node about z, with a pause after every few swings.
class Animation_RotateZ : public Component {
public:
    static void Describe(Schema& schema);

    /// Whether it swings towards positive angles first.
    bool left = false;
    /// How far it swings to each side, and how fast, in degrees.
    float zMax = 10;
    float speed = 80;
    /// The length of a pause, and the least number of turns between two.
    float idleMax = 2;
    int rotateNumMax = 3;

    /// Sets the node upright and disables the wiggle.
    void Stop();

protected:
    void OnUpdate() override;

private:
    void Rest();
    void Swing();

    Vec3 add;
    float idle = 0;
    bool isIdle = false;
    int rotateNum = 0;
};

}  // namespace fm
