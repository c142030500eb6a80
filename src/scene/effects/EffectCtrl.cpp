/*
 * Starts the reward flights to the top bar and the effects for a customer's change and a new
 * building. Coins and gems each have one `RewardFlight`, set up with its own item, effects,
 * counter and landing size; awards are handed to it, and `CreditAwards` settles both early when
 * the controller quits or is destroyed. The building effects are found or made on first use and
 * then kept, while the customer's puff is borrowed from a pool and given back.
 */
#include "scene/effects/EffectCtrl.h"

#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/names/EffectName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/util/GOUtil.h"
#include "scene/effects/EffectMgr.h"
#include "scene/effects/EffectStage.h"
#include "state/items/Item.h"

namespace fm {
namespace {

/// Gems grow on the way to the counter; coins shrink to half.
constexpr float kGemLandingSize = 3;
constexpr float kCoinLandingShare = 0.5f;

constexpr float kPuffTowardsCamera = 0.1f;
constexpr float kPuffSeconds = 1;
constexpr float kBuildTowardsCamera = 2;
constexpr float kBuildStepSeconds = 1.5f;

const RewardFlight::Kind kGemKind{
    Item::Gem,
    EffectName::flyGemEffect,
    EffectName::flyGemCritEffect,
    EffectStage::kGemCounter,
    [](float /*originalSize*/) { return kGemLandingSize; },
};

const RewardFlight::Kind kCoinKind{
    Item::Coin,
    EffectName::flyCoinEffect,
    EffectName::flyCoinCritEffect,
    EffectStage::kCoinCounter,
    [](float originalSize) { return originalSize * kCoinLandingShare; },
};

// Without a main camera the fixed forward direction stands in, so effects can still be placed.
Vec3 CameraForward() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->node->Forward() : kForward;
}

Quat CameraRotation() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->node->Rotation() : Quat(1, 0, 0, 0);
}

}  // namespace

EffectCtrl::EffectCtrl() : gemFlight_(kGemKind), coinFlight_(kCoinKind) {}

void EffectCtrl::CreditRewardsInFlight() {
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) effects->CreditFlyingCoins();
    // Without a controller there is nothing in the air, and none is made for nothing.
    if (const Ref<EffectCtrl> flights = Node::FindComponent<EffectCtrl>()) flights->CreditAwards();
}

void EffectCtrl::ShowFlyCoinAnim(Vec3 targetPos, double coinCount, ItemGetType awardType) {
    coinFlight_.Launch(targetPos, coinCount, awardType);
}

void EffectCtrl::ShowFlyGemAnim(Vec3 targetPos, double gemCount, ItemGetType awardType) {
    gemFlight_.Launch(targetPos, gemCount, awardType);
}

void EffectCtrl::CreditAwards() {
    gemFlight_.CreditNow();
    coinFlight_.CreditNow();
}

void EffectCtrl::ShowBianShenEffect(Ref<Component> customer) {
    if (!customer) return;
    const Ref<Node> puff = GOUtil::CreateGO(EffectName::bianshenEffect, true);
    if (!puff) return;
    // Moved against the view, so the puff stands slightly nearer to the camera than the customer.
    puff->SetPosition(customer->node->Position() - kPuffTowardsCamera * CameraForward());
    puff->SetRotation(Quat(1, 0, 0, 0));
    EffectStage::Show(puff);
    // The puff belongs to the customer: if the customer goes first, so does the timer, and the pool keeps the puff.
    Timer::After(customer, kPuffSeconds, [puff] { GOUtil::Despawn(puff); });
}

void EffectCtrl::ShowBuildEffect(Vec3 targetPos) {
    if (!_buildDustEffect) _buildDustEffect = EffectStage::FindOrMake(PrefabPath::BuildDustUI);
    if (!_buildFireworkEffect) _buildFireworkEffect = EffectStage::FindOrMake(PrefabPath::BuildFireworkUI);
    // With a view direction of (0, -0.6, 0.8), a target at the origin gives (0, 1.2, -1.6), in
    // front of the building as the camera sees it.
    const Vec3 at = targetPos - kBuildTowardsCamera * CameraForward();
    for (const Ref<Node>& effect : {_buildDustEffect, _buildFireworkEffect}) {
        if (!effect) continue;
        effect->SetPosition(at);
        effect->SetRotation(CameraRotation());
    }
    EffectStage::Show(_buildDustEffect);
    // A second build restarts the wait for the fireworks: calls at 0 s and 1 s give one start at
    // 2.5 s, not one at 1.5 s and another at 2.5 s.
    disposable3.Cancel();
    disposable3 = Timer::After(this, kBuildStepSeconds, [this] { ShowFirework(); });
}

void EffectCtrl::ShowFirework() {
    EffectStage::Show(_buildFireworkEffect);
    // For a single build the dust has been up for 3 s by then and the fireworks for 1.5 s. Both
    // are only hidden, ready for the next build.
    Timer::After(this, kBuildStepSeconds, [this] {
        if (_buildDustEffect) _buildDustEffect->SetActive(false);
        if (_buildFireworkEffect) _buildFireworkEffect->SetActive(false);
    });
}

}  // namespace fm
