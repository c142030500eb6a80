#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class BuildRemainTimeUI;
class ItemAirRes;

/// The airport of a world. It builds itself over ten minutes of play, counted from the first start and across time
/// away; once built, a helicopter lands on its pad every 70 seconds of play and waits with a reward until it is
/// tapped. In a rocket world a spaceship comes instead and the pad stays hidden.
class AirPortObjMgr : public SceneSingleton<AirPortObjMgr> {
public:
    static void Describe(Schema& schema);

    /// The helipad, shown once built.
    Ref<Node> dizuo;
    /// The building works, shown while building and destroyed once built.
    Ref<Node> donghua;
    /// The helicopter. Its collider carries `AirCollider`.
    Ref<Node> airPort;
    /// The airport's own object in the world; kept for the scene's layout, nothing moves it.
    Ref<Node> airportNode;
    /// The landing point on the pad, and the anchor of the countdown and the reward icon.
    Ref<Node> comePos;
    /// Where the helicopter comes from and goes to.
    Ref<Node> leavePos;
    Template timeUIPrefab;
    /// Shown while the helicopter waits.
    Ref<Node> effectIdle;
    Ref<Node> rotor;
    Ref<Node> fx_feiji_xuanyi;
    float rotateSpeed = 0;
    float targetRotateSpeed = 0;
    float lerpSpeed = 2;
    bool isLeave = false;
    bool IsBuildComplete = false;
    /// A helicopter (or spaceship) waits with a reward.
    bool canAir = false;
    float comingTime = 0;
    /// The waiting reward, a row of `AirplaneExcel`.
    int rewardType = 0;
    Vec2 inputPos{};
    Ref<BuildRemainTimeUI> timeUI;
    /// The reward icon, made on first use.
    Ref<ItemAirRes> itemAirRes;

    static const float timeMax;
    /// Build seconds so far. Kept across world loads.
    static inline float timeCount = 0;
    /// The offset of the countdown and the icon from the landing point, in canvas units.
    static constexpr Vec3 add{-90, 100, 0};

    /// Back to no visit; shows the pad, or the building works and their countdown.
    void InitBase();
    /// Stores the build timer and the time of the save.
    static void SaveTime();
    /// Takes the stored build timer, with the time since it was stored.
    static void InitTime();
    /// Whether the current world sends a spaceship in place of the helicopter.
    static bool IsHuojian();
    static bool isTimeOver() { return timeMax <= timeCount; }

    /// Rolls the reward of the visit that has just landed and shows its icon.
    void ShowAirTip();
    /// The tutorial's landing: the rotor spins down.
    void GuideFengShan();
    /// The tutorial's flight: the rotor is a blur.
    void GuideQifei();
    /// The helicopter back where it comes from, hidden.
    void GuideReset();

    /// The spaceship has landed, or has gone.
    void SpaceCome();
    void SpaceHidden();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void Complete();
    void UpdateBuilding();
    /// False while a tutorial holds the airport still.
    bool UpdateVisits();
    void UpdateRotor();
    void UpdateTaps();
    void Come();
    void Leave();
    void Collect();
    void FlyMaterial(Vec3 from);
    void PlaceOverPad(Node& view) const;
    Ref<class VipSpaceDingDan> Spaceship() const;
};

}  // namespace fm
