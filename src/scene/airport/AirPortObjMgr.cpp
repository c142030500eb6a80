/*
 * Runs the airport from building site to repeated visits. While building, OnUpdate counts
 * timeCount up to timeMax; once IsBuildComplete is set it counts comingTime until Come sends a
 * visitor, and it also turns the rotor and reads taps. A finished landing sets canAir, which halts
 * the visit clock and lets a tap collect; Leave clears it and the clock runs on. The helicopter is
 * moved by tweens here, while a rocket world hands the visit to its ship, for which SpaceCome and
 * SpaceHidden do the landing and leaving steps. The build timer is static and so outlives the
 * object of one world.
 */
#include "scene/airport/AirPortObjMgr.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/tween/Tween.h"
#include "farm/bubbles/BubblePlace.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveKey.h"
#include "scene/airport/BuildRemainTimeUI.h"
#include "scene/airport/ItemAirRes.h"
#include "scene/airport/UIAirPlane.h"
#include "scene/airport/VipSpaceDingDan.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tasks/TaskUIEvent.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

// Length of the landing and of the departure alike. The landing counts towards the next visit's
// interval, because comingTime is reset when the flight starts and stops only when canAir is set.
constexpr float kFlightSeconds = 2.5f;
constexpr float kLandedRotorSpeed = 3600;
constexpr float kTakeOffRotorSpeed = 2700;
/// Once the rotor is this close to its aim, in degrees a second, it is there.
constexpr float kRotorSnap = 10;
constexpr float kSoundVolume = 0.5f;
constexpr const char* kBuiltPreference = "Game_AirportComplete";

}  // namespace

const float AirPortObjMgr::timeMax = static_cast<float>(ValueClass::helicopter[0]);

void AirPortObjMgr::Describe(Schema& schema) {
    schema.Field("dizuo", &AirPortObjMgr::dizuo);
    schema.OptionalField("donghua", &AirPortObjMgr::donghua);
    schema.Field("airPort", &AirPortObjMgr::airPort);
    schema.OptionalField("airportNode", &AirPortObjMgr::airportNode);
    schema.Field("comePos", &AirPortObjMgr::comePos);
    schema.Field("leavePos", &AirPortObjMgr::leavePos);
    schema.Field("timeUIPrefab", &AirPortObjMgr::timeUIPrefab);
    schema.OptionalField("effectIdle", &AirPortObjMgr::effectIdle);
    schema.Field("lerpSpeed", &AirPortObjMgr::lerpSpeed);
}

void AirPortObjMgr::OnCreate() {
    SceneSingleton::OnCreate();
    // A value in the save file wins, even a stored false; the preference is asked only when the
    // save holds none.
    const auto stored = SaveFile::Load<bool>(SaveKey::airportIsBuiltKey);
    IsBuildComplete = stored ? *stored : Preferences::GetInt(kBuiltPreference, 0) == 1;
    // A cold start carries on from the stored build time; a later world finds it already counted.
    static bool timeRead = false;
    if (!timeRead) {
        timeRead = true;
        InitTime();
    }
}

void AirPortObjMgr::OnStart() {
    if (airPort) {
        rotor = airPort->Descendant("rotor");
        fx_feiji_xuanyi = airPort->Descendant("fx_feiji_xuanyi");
        airPort->SetActive(false);
    }
    // Equal speeds keep UpdateRotor idle until a landing or a departure sets them apart. The
    // lerpSpeed read from the scene is replaced here.
    rotateSpeed = targetRotateSpeed = 0;
    lerpSpeed = 2;
    if (effectIdle) effectIdle->SetActive(false);
}

void AirPortObjMgr::OnPause(bool paused) {
    if (paused) {
        SaveTime();
    } else {
        InitTime();
    }
}

void AirPortObjMgr::OnQuit() {
    SaveTime();
}

// Building.

void AirPortObjMgr::InitBase() {
    comingTime = 0;
    canAir = false;
    if (effectIdle) effectIdle->SetActive(false);
    if (airPort) airPort->SetActive(false);
    if (dizuo) dizuo->SetActive(IsBuildComplete && !IsHuojian());
    if (!donghua) return;
    // Once built, the works and their countdown go for good. Clearing timeUI matters, because
    // OnLateUpdate uses it every frame while it is set.
    if (IsBuildComplete) {
        donghua->Destroy();
        if (timeUI) timeUI->node->Destroy();
        timeUI = nullptr;
        return;
    }
    donghua->SetActive(true);
    if (!timeUI && timeUIPrefab) {
        if (const Ref<Node> root = IGame::GetRootBubble()) {
            const Ref<Node> view = timeUIPrefab.Instantiate(root);
            view->SetLocalScale(1);
            timeUI = view->GetInChildren<BuildRemainTimeUI>(true);
        }
    }
    if (timeUI) timeUI->node->SetActive(true);
}

void AirPortObjMgr::Complete() {
    // The flag must be set before InitBase, which chooses between pad and building works by it,
    // and before the Come that follows in UpdateBuilding, which refuses to start without it.
    IsBuildComplete = true;
    Preferences::SetInt(kBuiltPreference, 1);
    InitBase();
}

void AirPortObjMgr::UpdateBuilding() {
    if (timeCount < timeMax) {
        timeCount += Time::Delta();
        return;
    }
    Complete();
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kSoundVolume);
    AudioController::Instance().SoundPlay(AudioName::BuildNewFarm, kSoundVolume);
    Come();
}

void AirPortObjMgr::SaveTime() {
    Preferences::SetFloat("Game_AirportBuildTime", timeCount);
    // The moment is stored along with the count, since InitTime needs both to work out the time
    // away.
    Preferences::SetString("Game_AirportBuildTime_DateTime", Time::Now().ToString());
}

// Replaces timeCount by the stored value and adds the whole seconds since the save, so resuming
// after a pause doesn't count the played time twice. With 200 stored and 90.7 seconds away, it
// becomes 290.
void AirPortObjMgr::InitTime() {
    timeCount = Preferences::GetFloat("Game_AirportBuildTime", 0);
    // A NaN must not get through: the test timeCount < timeMax would be false for it, and the
    // airport would be finished at once.
    if (!std::isfinite(timeCount) || timeCount < 0) {
        Log::Error("The airport's stored building time Game_AirportBuildTime is invalid: {}", timeCount);
        timeCount = 0;
    }
    if (timeCount <= 0) return;
    const auto saved = DateTime::Parse(Preferences::GetString("Game_AirportBuildTime_DateTime"));
    if (!saved) return;
    const double away = std::floor(Time::Now().SecondsSince(*saved));
    // A clock that was set back adds nothing. The cap keeps a very long absence from growing the
    // count further, and one whole timeMax already completes the building on the next update.
    if (away > 0) timeCount += static_cast<float>(std::min(away, static_cast<double>(timeMax)));
}

bool AirPortObjMgr::IsHuojian() {
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    // World ids count from 1 and the list from 0, so world 1 reads entry 0. An id outside the list
    // counts as a helicopter world.
    const int index = IGame::worldIdCur - 1;
    if (!worlds.HasIndex(index)) return false;
    const int kind = worlds[index].worldTrue;
    return kind == 3 || kind == 4;
}

// Each frame.

void AirPortObjMgr::OnUpdate() {
    if (!IsBuildComplete) {
        UpdateBuilding();
    } else if (!canAir && !UpdateVisits()) {
        return;
    }
    UpdateRotor();
    UpdateTaps();
}

void AirPortObjMgr::OnLateUpdate() {
    if (timeUI) {
        // A building time of 0 would divide by zero, so the bar is then given as full.
        timeUI->SetRemainTimeTxtAndProgress(timeMax - timeCount, timeMax > 0 ? timeCount / timeMax : 1);
        PlaceOverPad(*timeUI->node);
    }
    if (itemAirRes && itemAirRes->node->IsActive()) PlaceOverPad(*itemAirRes->node);
}

// Turns the landing point into a place on the view's canvas and shifts it by add. OnLateUpdate
// repeats this, which keeps the view over the pad; when no place is found, it stays where it was.
void AirPortObjMgr::PlaceOverPad(Node& view) const {
    if (!comePos) return;
    if (const auto place = BubblePlace(view, comePos->Position())) view.SetLocalPosition(*place + add);
}

// Called only while no reward waits, so comingTime stands still from landing to collection. With
// an interval of 70 seconds, the 2.5 of the landing are already spent, and the next visit starts
// about 67.5 seconds after the tap.
bool AirPortObjMgr::UpdateVisits() {
    if (UIGuide::isGuide) return false;
    comingTime += Time::Delta();
    if (comingTime > static_cast<float>(ValueClass::heinterval[0])) {
        comingTime = 0;
        Come();
    }
    return true;
}

void AirPortObjMgr::UpdateRotor() {
    if (rotateSpeed == targetRotateSpeed) return;
    const float delta = Time::Delta();
    // Closes a share of the gap each frame; the cap of 1 keeps a long frame from overshooting. At
    // 60 frames a second and lerpSpeed 2 the share is 1/30, so 3600 falls to 3480 in the first
    // frame and comes within kRotorSnap of 0 after about 2.9 seconds.
    rotateSpeed += (targetRotateSpeed - rotateSpeed) * std::min(1.0f, delta * lerpSpeed);
    if (rotor) rotor->SetLocalEuler(rotor->LocalEuler() + Vec3{0, rotateSpeed * delta, 0});
    if (std::abs(rotateSpeed - targetRotateSpeed) > kRotorSnap) return;
    // The approach alone would never quite reach its aim. Setting it exactly makes the test at the
    // top end the work.
    rotateSpeed = targetRotateSpeed;
    if (!isLeave) return;
    // Reached when the rotor is up to take-off speed. The flag is cleared first, so one departure
    // starts one flight.
    isLeave = false;
    GuideQifei();
    if (!airPort || !leavePos) return;
    Tween::Move(airPort, leavePos->Position(), kFlightSeconds).SetEase(Ease::InQuad).OnComplete([this] {
        TaskUIEvent::onHelicopterLeave.Raise();
        airPort->SetActive(false);
    });
}

// Visits.

Ref<VipSpaceDingDan> AirPortObjMgr::Spaceship() const {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    return hub ? hub->vipSpaceDingdan : nullptr;
}

void AirPortObjMgr::Come() {
    if (UIGuide::IsZhuansheng() || !IsBuildComplete) return;
    const Ref<VipSpaceDingDan> ship = Spaceship();
    // A ship's visit leaves canAir false here; SpaceCome sets it.
    if (IsHuojian()) {
        if (ship) {
            ship->ShowSpace();
        } else {
            Log::Error("The rocket world has no ship");
        }
        if (airPort) airPort->SetActive(false);
        return;
    }
    if (!airPort || !comePos || !leavePos) return;
    if (ship) ship->node->SetActive(false);
    airPort->SetPosition(leavePos->Position());
    airPort->SetActive(true);
    GuideQifei();
    // The reward is opened only on arrival, so a tap on the helicopter in mid-air collects
    // nothing.
    Tween::Move(airPort, comePos->Position(), kFlightSeconds).SetEase(Ease::OutQuad).OnComplete([this] {
        GuideFengShan();
        canAir = true;
        if (effectIdle) effectIdle->SetActive(true);
        ShowAirTip();
    });
}

void AirPortObjMgr::SpaceCome() {
    canAir = true;
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->uiAirPlane) main->uiAirPlane->UpdateItems();
    ShowAirTip();
    if (effectIdle) effectIdle->SetActive(true);
}

// Raises the same event as the end of a helicopter's departure, so listeners need not tell the two
// apart.
void AirPortObjMgr::SpaceHidden() {
    TaskUIEvent::onHelicopterLeave.Raise();
}

// Clearing canAir first closes the visit to further taps. The helicopter doesn't move yet:
// UpdateRotor brings the rotor from 0 to take-off speed and then starts the flight.
void AirPortObjMgr::Leave() {
    canAir = false;
    if (IsHuojian()) {
        if (const Ref<VipSpaceDingDan> ship = Spaceship()) ship->LeaveSpace();
    } else {
        rotateSpeed = 0;
        targetRotateSpeed = kTakeOffRotorSpeed;
        if (fx_feiji_xuanyi) fx_feiji_xuanyi->SetActive(false);
        if (rotor) rotor->SetActive(true);
        isLeave = true;
    }
    if (effectIdle) effectIdle->SetActive(false);
}

// Swaps the blur for the real blades and sets only the speeds; UpdateRotor does the turning on
// later frames.
void AirPortObjMgr::GuideFengShan() {
    if (fx_feiji_xuanyi) fx_feiji_xuanyi->SetActive(false);
    if (rotor) rotor->SetActive(true);
    rotateSpeed = kLandedRotorSpeed;
    targetRotateSpeed = 0;
}

// Changes only what is seen and leaves the speeds alone, so it serves approach and departure
// alike.
void AirPortObjMgr::GuideQifei() {
    if (fx_feiji_xuanyi) fx_feiji_xuanyi->SetActive(true);
    if (rotor) rotor->SetActive(false);
}

void AirPortObjMgr::GuideReset() {
    if (!airPort) return;
    if (leavePos) airPort->SetPosition(leavePos->Position());
    airPort->SetActive(false);
}

}  // namespace fm
