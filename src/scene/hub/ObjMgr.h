#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class BoxConterller;
class Customer;
class ManagerWay;
class UnlockObj;
class VipSpace;
class VipSpaceDingDan;

/// The hub of a world's scene: the anchors that other features aim at, and the things that stand at them.
class ObjMgr : public SceneSingleton<ObjMgr> {
public:
    static void Describe(Schema& schema);

    /// The anchor of a tutorial or warning arrow: 0 office, 1 first farm, 2 first vending machine, 3 car park, 4 gate.
    Ref<Node> GetArrowChild(int index) const;

    // For-sale signs.
    /// One sign over each plot of this world that is not bought yet, the next one to buy first.
    void UpdateUnlockObj();
    /// Shows the first sign's arrow while the player can pay for that farm.
    void UpdateUnlockObjArrow();
    /// Forgets the signs without destroying them.
    void Clear() { unlockObjList.clear(); }

    // The treasure box.
    /// A box of that kind comes, or with -1 one drawn by the day's odds and limits; nothing while one is out or before
    /// the decoration tutorial is over. `loadTime` gives a box of a set kind its stored life.
    void ShowBox(int boxType, bool loadTime);
    /// The day's first treasure box, or one left out, and the wait for the next.
    void InitBox();
    /// The tutorial's wood box, whose life does not run.
    void ShowBoxGuide();
    /// The box goes; with a row of the box table it is rolled first and pays, with -1 it goes without a reward.
    void HiddenBox(int boxType, int rewardType);
    /// The box goes without a roll: the wheel has paid for it.
    void HiddenBox();
    /// What a box gave, risen over it: 0 coins, 1 gems, 2 a card, 3 the power boost.
    void ShowEffectBoxOpen(int type, double num);
    /// Where the box stands on the screen's canvas, where its rewards fly from.
    Vec3 BoxScreenPosition() const;

    // Walking managers.
    /// A walker for each open farm that has a manager at work, and the gate's.
    void InitManagerFarm();
    /// Nothing if the farm has one already.
    void AddManagerFarm(int farmId, int managerIndex);
    /// Takes the farm's walker away, if it has one.
    void RemoveManagerFarm(int farmId);
    /// The gate's manager walks once the new-player pack has been bought. Once a scene.
    void UpdateManagerOut();
    /// Null if the farm has none.
    Ref<ManagerWay> GetManagerByFarmID(int farmId) const;

    // The airport's tutorial flight in the second world.
    /// Puts the camera over the airport at once.
    void CameraPos();
    /// The helicopter flies in with a passenger and lands; then `action` runs.
    void GuideAirportInit(std::function<void()> action);
    /// The passenger's speech bubble goes.
    void GuidePersonSayNo();
    /// The passenger boards, and the helicopter takes off, hovers and flies away; `action` runs as it leaves.
    void GuideAirportEnd(std::function<void()> action);

    // The power boost.
    /// Ten seconds of harvesting the first farm by swiping over it.
    void Power();
    /// Nothing unless the boost runs.
    void PowerOver();
    /// A coin flies from the pointer, in pixels, to the top bar; at most one each `effectTimeMax` of real time.
    void PlayMoney(Vec2 inputPos);

    // Effects and sounds at the anchors.
    // The car park's and the gate's at most once each `effectTimeMax` of real time.
    void PlayEffectLot();
    void PlayEffectGate(int gateId);
    /// The level-up effect over a farm.
    void PlayFarmUp(int farmId);
    /// Takes away the decorations that a larger car park covers.
    void UpdateParkEffectObj();
    /// The sound of a customer arriving at an island farm.
    void PlayAudioEnter();
    /// Only the farms reached by teleport have a leave sound.
    void PlayAudioLeave(int farmId);
    /// The crop-speed boost calls these two; it has no weather.
    void PlayRain() {}
    void StopRain() {}

    /// Where each farm's for-sale sign stands.
    static const List<Vec3> unlockPos;
    /// A power boost has been won and is about to start.
    static inline bool isPowerReady = false;
    /// The power boost runs.
    static inline bool isPower = false;
    static inline float box_Time = 0;
    static inline float boxComing_Time = 0;
    static inline bool boxGuide = false;

    // Switches for recording and debugging.
    bool isTempCanvas = false;
    bool isMoney = false;
    bool isGod = false;
    bool isBoxTest = false;
    Ref<Node> tempCanvas;
    Ref<Node> debugger;
    Ref<Node> godCar;

    /// The highlight at the first for-sale sign.
    Ref<Node> unlockObjAnim;
    /// A for-sale sign.
    Template unloclObj;
    /// The first is that of the next farm to buy.
    List<Ref<UnlockObj>> unlockObjList;

    /// Where customers who came by train go home.
    Ref<Node> trainEndPos;
    /// Child k is the middle of farm k's plot.
    Ref<Node> buildPos;
    Ref<Node> arrowPos;
    /// Child k is over farm k.
    Ref<Node> arrowPosFarm;
    /// The teleport pad on the mainland, and those of farms 8, 9 and 10.
    Ref<Node> spaceEnter;
    Ref<Node> spaceLeave;
    Ref<Node> spaceLeave2;
    Ref<Node> spaceLeave3;
    /// Placed sounds, which are copied at each use.
    Ref<Node> audioEnter;
    Ref<Node> audioLeave;
    Ref<Node> audioLeave2;
    Ref<Node> audioLeave3;
    Ref<VipSpace> vipSpace;                // the rocket that brings the VIP visitor to a spaceport world
    Ref<VipSpaceDingDan> vipSpaceDingdan;  // the spaceship that visits the airport of a rocket world
    Ref<Node> effectFarmUp;
    Ref<BoxConterller> boxController;

    /// Child 0 of each is the anchor of the boost's countdown, and what the camera looks at meanwhile.
    Ref<Node> powerTipPos;
    Ref<Node> powerFarmPos;
    Template itemMoney;
    Template itemPower;
    Ref<Node> powerUI;

    Ref<Node> effectLot;
    /// Child k is at channel k.
    Ref<Node> effectGate;
    Template itemEffectBoxOpen;
    Ref<Node> effectBoxOpen;

    /// The children of child k are the way points of farm k's manager; child 11 is the gate manager's.
    Ref<Node> managerPath;
    /// By farm id.
    OrderedMap<int, Ref<ManagerWay>> managerFarm;
    Ref<Node> managerOutObj;

    /// The real time of the last flying coin, the least time between two, and the last car park and gate effects.
    float effectTime = 0;
    float effectTimeMax = 0.2f;
    float effectTime0 = 0;
    float effectTime1 = 0;

    /// The flight of the airport's tutorial: its three points, its height and its passenger.
    Ref<Node> airplaneCome0;
    Ref<Node> airplaneCome1;
    Ref<Node> airplaneCome2;
    Vec3 height{0, 0.85f, 0};
    Ref<Customer> tempPerson;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void PlaceSign(int index, int farmId);
    Ref<ManagerWay> SpawnWalker(std::string_view modelName, int pathIndex);
    /// Whether a spaced effect may play now, in which case the time is taken.
    bool TakeTurn(float& lastTime) const;
    /// The box left out by the last run, if its stored kind is one; a stored life outside a gold box's is cut to it.
    void RestoreBox();
    /// A gold box's life runs out.
    void UpdateBoxLife();
    /// A box has gone: its stored state is cleared and today's first box is done.
    void ForgetBox();
};

}  // namespace fm
