#pragma once

#include "foundation/MonoSingleton.h"
#include "scene/effects/RewardFlight.h"

namespace fm {

/// Rewards are seen before they are counted: hand an award to a flight, and it is credited when it lands on the top
/// bar. The caller never credits it itself.
class EffectCtrl : public MonoSingleton<EffectCtrl> {
public:
    EffectCtrl();

    /// Credits every reward that is in the air, `EffectMgr`'s too. Call it before the balances are saved for the last
    /// time or reset.
    static void CreditRewardsInFlight();

    // `targetPos` is where the flight starts, in the UI world: the `Position()` of a widget, or zero for the middle of
    // the screen.
    void ShowFlyCoinAnim(Vec3 targetPos, double coinCount, ItemGetType awardType);
    void ShowFlyGemAnim(Vec3 targetPos, double gemCount, ItemGetType awardType);

    // The awards in the air.
    double awardCoinCount() const { return coinFlight_.PendingAmount(); }
    ItemGetType coinGetType() const { return coinFlight_.PendingReason(); }
    double awardGemCount() const { return gemFlight_.PendingAmount(); }
    ItemGetType gemGetType() const { return gemFlight_.PendingReason(); }

    /// The puff in which a customer changes its looks.
    void ShowBianShenEffect(Ref<Component> customer);
    /// Dust and then fireworks over a point of the scene.
    void ShowBuildEffect(Vec3 targetPos);

private:
    void OnQuit() override { CreditAwards(); }
    void OnDestroy() override { CreditAwards(); }
    void CreditAwards();
    void ShowFirework();

    RewardFlight gemFlight_;
    RewardFlight coinFlight_;
    Ref<Node> _buildDustEffect;
    Ref<Node> _buildFireworkEffect;
    Subscription disposable3;
};

}  // namespace fm
