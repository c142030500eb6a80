// The airport's tutorial flight in the second world: the helicopter brings a person, who speaks, and takes it away.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "farm/bubbles/BubbleType.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/customers/Customer.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/PathAudioPrefab.h"
#include "foundation/util/GOUtil.h"
#include "scene/airport/AirPortObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"

namespace fm {
namespace {

// A fixed spot in world coordinates, which holds only for the layout of the world with this
// flight.
constexpr Vec3 kCameraSpot{-4.7f, 6.95f, -0.66f};
constexpr float kArrivalFollowSpeed = 2;
constexpr float kDepartureFollowSpeed = 7;
constexpr float kCruiseSeconds = 4;
constexpr float kBeforeDescent = 0.5f;
constexpr float kDescentSeconds = 1;
constexpr float kRiseSeconds = 2;
constexpr float kHoverSeconds = 1;
constexpr float kAwaySeconds = 8;
constexpr const char* kPassenger = "Prefabs/Manager/manager4";
/// Where the passenger steps out, beside the helicopter.
constexpr Vec3 kPassengerOffset{-0.2f, 0, 0.085f};

void FollowCamera(Ref<Node> target, float speed) {
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->CameraFollowTarget(target, speed);
}

void StopCamera() {
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->StopCameraFollow();
}

}  // namespace

// Puts the camera at the flight's viewpoint, apart from the following that GuideAirportInit
// starts.
void ObjMgr::CameraPos() {
    if (const Ref<CameraActionMgr> camera = CameraActionMgr::Current()) camera->SetPos(kCameraSpot, true);
}

// Flies in above airplaneCome0, cruises for 4 seconds, waits half a second and sinks for 1, so
// action runs about 5.5 seconds after the call. The passenger then stands beside the helicopter.
void ObjMgr::GuideAirportInit(std::function<void()> action) {
    const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current();
    if (!airport || !airport->airPort || !airplaneCome0 || !airplaneCome1) {
        // A world without the flight still goes on to what follows the landing; the tutorial waits for it.
        if (action) action();
        return;
    }
    // Ends any ordinary visit's waiting state, so a tap can't collect a reward from the tutorial's
    // helicopter, and the next visit counts from zero.
    airport->comingTime = 0;
    airport->canAir = false;
    if (airport->effectIdle) airport->effectIdle->SetActive(false);
    const Ref<Node> helicopter = airport->airPort;
    helicopter->SetPosition(airplaneCome0->Position() + height);
    helicopter->SetActive(true);
    airport->GuideQifei();
    FollowCamera(helicopter, kArrivalFollowSpeed);
    AudioController::Instance().SoundPlay(PathAudioPrefab::_Airport_Come);
    // The ground point; the cruise ends at height above it and the descent goes straight down to
    // it.
    const Vec3 landing = airplaneCome1->Position();
    Sequence::Create(helicopter)
        .Append(Tween::Move(helicopter, landing + height, kCruiseSeconds))
        .AppendInterval(kBeforeDescent)
        .Append(Tween::Move(helicopter, landing, kDescentSeconds).SetEase(Ease::Linear))
        .OnComplete([this, airport, helicopter, action] {
            airport->GuideFengShan();
            const Ref<Node> person = GOUtil::CreateGO(kPassenger, Ref<Node>{}, false);
            if (person) {
                person->SetPosition(helicopter->Position() + kPassengerOffset);
                if (const Ref<Node> spark = person->Descendant("shandian")) spark->SetActive(false);
                // Kept in the member because GuidePersonSayNo and GuideAirportEnd need the same
                // person later.
                tempPerson = person->GetOrAdd<Customer>();
                if (const Ref<Animator> animator = person->GetInChildren<Animator>()) animator->SetBool("walk", false);
                tempPerson->ShowBubble(bubbleType::say, "");
            }
            // Outside the passenger's block: the camera is released and the tutorial goes on even
            // if the person could not be made.
            StopCamera();
            if (action) action();
        });
}

// Does nothing when there is no passenger or no bubble.
void ObjMgr::GuidePersonSayNo() {
    if (!tempPerson) return;
    if (const Ref<CustomerBubbleUI> bubble = tempPerson->tempBB) bubble->SayNo();
}

// Rises for 2 seconds, hovers for 1 and then flies off for 8. So action runs after about 3
// seconds, while the helicopter is still in sight, and the airport is reset only after about 11.
void ObjMgr::GuideAirportEnd(std::function<void()> action) {
    const Ref<AirPortObjMgr> airport = AirPortObjMgr::Current();
    if (!airport || !airport->airPort || !airplaneCome1 || !airplaneCome2) return;
    const Ref<Node> helicopter = airport->airPort;
    FollowCamera(helicopter, kDepartureFollowSpeed);
    airport->GuideQifei();
    // Without its passenger, which a world change may have taken, it still leaves, so that the tutorial goes on.
    if (tempPerson) tempPerson->GuideDestory();
    // Cleared so that a later GuidePersonSayNo doesn't reach for a person who has left.
    tempPerson = nullptr;
    Sequence::Create(helicopter)
        .Append(Tween::Move(helicopter, airplaneCome1->Position() + height, kRiseSeconds))
        .AppendCallback([] { StopCamera(); })
        .AppendInterval(kHoverSeconds)
        .AppendCallback([airport, action] {
            if (action) action();
            // Set again after action, so the last leg flies with the blur whatever action did to
            // the rotor.
            airport->GuideQifei();
            StopCamera();
        })
        .Append(Tween::Move(helicopter, airplaneCome2->Position() + height, kAwaySeconds))
        .OnComplete([airport] { airport->InitBase(); });
}

}  // namespace fm
