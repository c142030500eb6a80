#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class EffectController;

/// The world's short effects. Each has a slot with a template; the frequent ones are played from a small pool.
class EffectMgr : public SceneSingleton<EffectMgr> {
public:
    enum Slot {
        kDoorFirst,
        kFlyGem,
        kLot,
        kDoorSecond,
        kMoney,
        kChuansong,
        kShengcheng,
        kFlyCoin,
        kBaoji,
        kJianzao,
        kBaoGuang,
    };

    static void Describe(Schema& schema);

    Ref<Node> rootEffect;
    /// The templates, by slot.
    List<Template> effect;
    /// Whether new parking places sparkle. Off until the player first levels the car park, so a world loads quietly.
    bool showLotEffect = false;

    /// Plays the slot's first free instance, or restarts its first if none is free.
    Ref<EffectController> Play(int index, Vec3 pos, float scale);

    // At a point of the scene.
    /// The sparkle of a level-up.
    void PlayLot(Vec3 effectPos, float scale) { Play(kLot, effectPos, scale); }
    void PlayMoney(Vec3 effectPos, float scale) { Play(kMoney, effectPos, scale); }
    /// The puff in which produce reaches a customer.
    void PlayChuansong(Vec3 effectPos, float scale) { Play(kChuansong, effectPos, scale); }
    /// A crop has grown.
    void PlayShengcheng(Vec3 effectPos, float scale) { Play(kShengcheng, effectPos, scale); }
    /// A farm has been built.
    void PlayJianzao(Vec3 effectPos, float scale) { Play(kJianzao, effectPos, scale); }
    /// The fanfare at the gate once the farm has its name.
    void PlayDoor();

    // At a point of the UI world, such as a widget's `Position()`.
    /// The burst where something lands.
    void PlayBaoji(Vec3 effectPos, float scale) { Play(kBaoji, effectPos, scale); }
    /// The flash behind a prize.
    void PlayBaoGuang(Vec3 effectPos, float scale) { Play(kBaoGuang, effectPos, scale); }
    /// Coins fly to the top bar and are credited when they land. With `isScene`, they start from a point of the scene.
    void PlayFlyCoin(Vec3 startPos, bool isScene, double coinCount);
    /// A gem flies from one point to another. Nothing is credited.
    void ShowFly(Vec3 startPos, Vec3 toPos);

    /// Credits the coins of `PlayFlyCoin` that are still in the air. They fly on, and land empty.
    void CreditFlyingCoins();

private:
    void OnStart() override;
    void OnQuit() override { CreditFlyingCoins(); }
    void OnDestroy() override { CreditFlyingCoins(); }

    void MakePools();
    Ref<Node> MakeOneOff(Slot slot);
    void LandCoins(Ref<EffectController> coins, int flight);

    OrderedMap<int, List<Ref<EffectController>>> effectDic;
    /// What each flight owes, by its number.
    OrderedMap<int, double> flyingCoins_;
    int flights_ = 0;
};

}  // namespace fm
