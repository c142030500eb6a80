/*
 * Drives the visitor's round, alternating between a flight and a walk. The four sleigh steps set
 * the animators and the trail; CardOnGround takes Santa off the sleigh and starts the walk, and
 * OnUpdate then moves him between way points until the walk's time is up. ReNew puts him back and
 * restarts the flight. `onGround` separates the two halves: OnUpdate does nothing without it, and
 * CardOnGround does nothing with it.
 */
#include "shop/offers/SantaClaus.h"

#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/particles/Particles.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

/// The scene's way points that Santa walks between, to and fro.
constexpr const char* kWayPointNames[] = {"SantaClausPoint0", "SantaClausPoint1", "SantaClausPoint2"};
// Taken from the list of names, so the turning point in OnUpdate and the check in CardOnGround
// follow when a point is added.
constexpr int kWayPoints = static_cast<int>(std::size(kWayPointNames));
/// Santa steps off the sleigh to its side.
constexpr Vec3 kStepOff{0, 0, 0.06f};
/// How soon after setting off he may count as arrived.
constexpr float kDepartureGrace = 0.1f;

// Santa's animator: still on the sleigh, moving, and handing out sweets.
constexpr int kSitting = 0;
constexpr int kMoving = 1;
constexpr int kHandingOut = 3;

}  // namespace

void SantaClaus::Describe(Schema& schema) {
    schema.Field("car", &SantaClaus::car);
    schema.Field("person", &SantaClaus::person);
    schema.Field("tangguo", &SantaClaus::tangguo);
    schema.Field("trailingVFX", &SantaClaus::trailingVFX);
    schema.Field("agent", &SantaClaus::agent);
    schema.Method("CarEnterRun", &SantaClaus::CarEnterRun);
    schema.Method("CarEnterIdle", &SantaClaus::CarEnterIdle);
    schema.Method("CardOnlyRun", &SantaClaus::CardOnlyRun);
    schema.Method("CardOnGround", &SantaClaus::CardOnGround);
}

void SantaClaus::OnStart() {
    targetPos.clear();
    for (const char* name : kWayPointNames) {
        const Ref<Node> found = Node::Find(name);
        if (!found) {
            Log::Error("the seasonal visitor's way point {} is missing; he stays on his sleigh", name);
            // All or none: a partial list is emptied, and CardOnGround refuses to start with fewer
            // points than there are names.
            targetPos.clear();
            break;
        }
        targetPos.push_back(found->Position());
    }
    // The round begins where the walk does.
    if (!targetPos.empty()) node->SetPosition(targetPos[0]);
    if (agent) agent->SetEnabled(false);
    SetCandy(false);
}

Ref<Node> SantaClaus::Sleigh() const {
    return car ? car->node : nullptr;
}

void SantaClaus::SetTrail(bool on) {
    if (!trailingVFX) return;
    trailingVFX->node->SetActive(on);
    if (on) trailingVFX->Play();
}

void SantaClaus::SetCandy(bool on) {
    if (!tangguo) return;
    if (on) {
        tangguo->Play();
    } else {
        tangguo->Stop();
    }
}

void SantaClaus::CarEnterRun() {
    if (car) car->SetBool("run", true);
    if (person) person->SetInt("state", kMoving);
    SetTrail(true);
}

void SantaClaus::CarEnterIdle() {
    if (car) car->SetBool("run", false);
    if (person) person->SetInt("state", kSitting);
    SetTrail(false);
}

void SantaClaus::CardOnlyRun() {
    // Santa's own animator is left alone here, unlike in CarEnterRun, so the sleigh's moving does
    // not overwrite the state that his walk has set.
    if (car) car->SetBool("run", true);
    SetTrail(true);
}

void SantaClaus::CardOnGround() {
    // Refusing while he is on the ground also protects the saved seat: a second call would record
    // his place on the ground, and ReNew would put him there.
    if (!person || !agent || targetPos.Count() < kWayPoints || onGround) return;
    const Ref<Node> santa = person->node;
    const Ref<Node> sleigh = Sleigh();
    // Read before the change of parent, because ReNew gives these values back to him under the
    // sleigh.
    personLocPos = santa->LocalPosition();
    orgin = santa->LocalRotation();
    const Vec3 at = santa->Position() + kStepOff;
    // He goes beside the sleigh rather than under it, since the sleigh is switched off later while
    // he walks on.
    santa->SetParent(sleigh ? sleigh->Parent() : node, true);
    // The height comes from the first way point, so that he stands at the level of the walk and
    // not at that of the seat.
    santa->SetPosition({at.x, targetPos[0].y, at.z});
    onGround = true;
    person->SetBool("ground", true);
    agent->SetEnabled(true);
    renewTm = 0;
    state = 0;
    dir = 1;
    WalkTo(1);
    if (sleigh) {
        Timer::After(this, kSleighWait, [this, sleigh] {
            // If he has climbed back in before the wait is over, the sleigh is in use again and
            // must stay.
            if (onGround && sleigh) sleigh->SetActive(false);
        });
    }
}

void SantaClaus::WalkTo(int point) {
    index = point;
    tm2 = 0;
    agent->isStopped = false;
    agent->SetDestination(targetPos[index]);
    if (person) person->SetInt("state", kMoving);
}

void SantaClaus::OnUpdate() {
    if (!onGround || !agent) return;
    const float dt = Time::Delta();
    renewTm += dt;
    // The whole walk is timed apart from the single stops, so it may end in the middle of a step
    // or of a handing out; ReNew clears up either case.
    if (renewTm >= static_cast<float>(ValueClass::santatime[0])) {
        renewTm = 0;
        onGround = false;
        ReNew();
        return;
    }
    if (state == 1) {
        tm += dt;
        if (tm < kHandOutSeconds) return;
        state = 0;
        SetCandy(false);
        // The way turns at both ends. Starting towards point 1, he visits 1, 2, 1, 0, 1 and so on,
        // and the index never leaves the list.
        if (index == 0 || index == kWayPoints - 1) dir = -dir;
        WalkTo(index + dir);
        return;
    }
    tm2 += dt;
    // Being blocked counts as arriving, so a point he cannot reach does not hold him: he hands out
    // sweets where he stands and then heads for the next.
    const bool there = agent->RemainingDistance() <= kArrival || agent->HasArrived() || agent->IsBlocked();
    // Just after a new destination is set, the agent may still report on the former one, so the
    // first 0.1 seconds are not trusted.
    if (tm2 > kDepartureGrace && agent->IsEnabled() && there) {
        tm = 0;
        state = 1;
        agent->isStopped = true;
        if (person) person->SetInt("state", kHandingOut);
        SetCandy(true);
    }
}

void SantaClaus::ReNew() {
    const Ref<Node> sleigh = Sleigh();
    // The timer in CardOnGround may have switched it off, and he is about to be placed under it.
    if (sleigh) sleigh->SetActive(true);
    // Off before he is moved, so that the agent does not steer him while he sits.
    if (agent) agent->SetEnabled(false);
    if (person) {
        const Ref<Node> santa = person->node;
        santa->SetParent(sleigh ? sleigh : node, false);
        santa->SetLocalPosition(personLocPos);
        santa->SetLocalRotation(orgin);
        person->SetBool("ground", false);
        person->SetInt("state", kSitting);
    }
    state = 0;
    SetCandy(false);
    // Switched off and on, the flight starts over.
    node->SetActive(false);
    node->SetActive(true);
}

void SantaClaus::ClickNPC() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ShowSantaInfo();
}

void SantaClaus::OnPointerClick(const PointerEvent& /*event*/) {
    ClickNPC();
}

}  // namespace fm
