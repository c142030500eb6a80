#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Animator;
class ItemAddSpeed;

/// A manager who paces the way points of a farm, or of the gate, for ever: walk to a point, rest, walk to the next.
class ManagerWay : public Component {
public:
    static void Describe(Schema& schema);

    /// What the player taps to speed up the manager's farm; it carries the farm id.
    Ref<ItemAddSpeed> itemAddSpeed;
    Ref<Animator> animator;
    List<Ref<Node>> path;
    float rotateSpeed = 4;
    /// World units a second.
    float moveSpeed = 0.3f;
    /// Seconds of rest at each point.
    float idleTimeMax = 5;
    float idleTime = 0;
    /// The point walked to.
    int index = 0;
    /// The tutorial's highlight, made on first use.
    Ref<Node> tipTrans;

    /// Puts the manager on the first point.
    void SetPath(List<Ref<Node>> points);
    void ShowGuideSelect();
    void HideGuideSelect();

private:
    void OnUpdate() override;
    void Rest();
};

}  // namespace fm
