#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Animator;

/// Strolls round a loop of way points and rests at each. It pays no heed to the navigation mesh.
class IWay : public Component {
public:
    static void Describe(Schema& schema);

    List<Ref<Node>> path;
    float rotateSpeed = 4;
    float moveSpeed = 0.3f;
    float idleTimeMax = 5;

    /// Starts over on another way.
    void Come(List<Ref<Node>> wayPoints);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowWalking(bool walking);

    int index = 0;
    float idleTime = 0;
    Ref<Animator> animator;
};

}  // namespace fm
