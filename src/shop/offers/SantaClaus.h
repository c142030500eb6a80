#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace fm {

class Animator;
class NavAgent;
class Particles;

/// The seasonal pack's visitor: Santa flies in by sleigh, gets off and walks to and fro over the three way points of
/// the world, handing out sweets at each, and after a while climbs back in and flies the round again. The sleigh's
/// flight calls the four sleigh steps; a tap on Santa opens the view about him.
class SantaClaus : public Component, public PointerHandler {
public:
    static void Describe(Schema& schema);

    /// How close to a way point counts as there.
    static constexpr float kArrival = 0.12f;
    /// How long he stays at a way point.
    static constexpr float kHandOutSeconds = 3;
    /// How long the empty sleigh waits on the ground before it goes.
    static constexpr float kSleighWait = 30;

    Ref<Animator> car;
    Ref<Animator> person;
    Ref<Particles> tangguo;
    Ref<Particles> trailingVFX;
    List<Vec3> targetPos;
    int index = 0;
    Quat orgin{};
    bool onGround = false;
    Ref<NavAgent> agent;
    Vec3 personLocPos{};
    float renewTm = 0;
    float tm = 0;
    float tm2 = 0;
    /// 0 walking, 1 handing out sweets at a way point.
    int state = 0;
    /// The way along the points, 1 or -1.
    int dir = 1;

    // Called by the sleigh's flight.
    void CarEnterRun();
    void CarEnterIdle();
    void CardOnlyRun();
    void CardOnGround();
    /// Back on the sleigh, which flies the round again.
    void ReNew();
    void ClickNPC();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void WalkTo(int point);
    void SetTrail(bool on);
    void SetCandy(bool on);
    Ref<Node> Sleigh() const;
};

}  // namespace fm
