/*
 * Plays the world's short effects from templates, either out of pools filled at the start or as
 * single instances that remove themselves. Pooled effects go through `Play`, so they need
 * `OnStart` to have run; the door and the flying gem use `MakeOneOff`. Flying coins also carry
 * money: each flight's amount waits in `flyingCoins_` until `LandCoins` or `CreditFlyingCoins`
 * pays it, whichever comes first. Taking the entry out of the map is what keeps it from being paid
 * twice.
 */
#include "scene/effects/EffectMgr.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "scene/effects/EffectController.h"
#include "scene/effects/EffectStage.h"
#include "state/Data.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr float kCoinFlightSeconds = 1;
constexpr float kGemTakeOffSeconds = 0.3f;
constexpr float kGemFlightSeconds = 1;
constexpr float kGemShrinkSeconds = 0.3f;
constexpr float kDoorSecondPartSeconds = 0.3f;
/// The gate's name board.
constexpr Vec3 kDoorSecondPartAt{0, 0.315f, -1.67f};

}  // namespace

void EffectMgr::Describe(Schema& schema) {
    schema.Field("rootEffect", &EffectMgr::rootEffect);
    schema.Field("effect", &EffectMgr::effect);
}

void EffectMgr::OnStart() {
    MakePools();
}

void EffectMgr::MakePools() {
    for (int slot = 0; slot < effect.Count(); ++slot) {
        const Template& source = effect[slot];
        // Slots without a controller on their template get no pool. A `poolNumber` of 0 leaves an
        // empty one, which `Play` reports in the same way.
        if (!source || !source.Prototype().Get<EffectController>()) continue;
        List<Ref<EffectController>>& pool = effectDic[slot];
        const int count = source.Prototype().Get<EffectController>()->poolNumber;
        for (int i = 0; i < count; ++i) {
            const Ref<Node> made = source.Instantiate(rootEffect);
            made->SetActive(false);
            made->SetLocalScale(1);
            pool.push_back(made->Get<EffectController>());
        }
    }
}

Ref<EffectController> EffectMgr::Play(int index, Vec3 pos, float scale) {
    const auto pool = effectDic.Find(index);
    if (!pool || pool->empty()) {
        Log::Error("Effect slot {} has no pool", index);
        return nullptr;
    }
    // Stays the choice if the loop finds nothing free: with three instances all playing, the first
    // is cut short and starts over.
    Ref<EffectController> chosen = pool->front();
    for (const Ref<EffectController>& candidate : *pool) {
        if (candidate && !candidate->isPlaying) {
            chosen = candidate;
            break;
        }
    }
    chosen->Play(pos, scale);
    return chosen;
}

// The caller still has to place and show the result, and its time already runs from here.
Ref<Node> EffectMgr::MakeOneOff(Slot slot) {
    if (slot >= effect.Count() || !effect[slot]) {
        Log::Error("Effect slot {} has no template", static_cast<int>(slot));
        return nullptr;
    }
    const Ref<Node> made = effect[slot].Instantiate(rootEffect);
    // Not pooled, so it destroys itself when its time is up.
    const Ref<EffectController> controller = made->GetOrAdd<EffectController>();
    controller->poolNumber = 0;
    // The countdown does not start from `durationMax` by itself. With a `durationMax` of 2 and
    // `duration` left at its default, the instance would last 4 s.
    controller->duration = controller->durationMax;
    return made;
}

void EffectMgr::PlayDoor() {
    if (const Ref<Node> first = MakeOneOff(kDoorFirst)) EffectStage::Show(first);
    Timer::After(this, kDoorSecondPartSeconds, [this] {
        const Ref<Node> second = MakeOneOff(kDoorSecond);
        if (!second) return;
        second->SetPosition(kDoorSecondPartAt);
        EffectStage::Show(second);
    });
}

void EffectMgr::PlayFlyCoin(Vec3 startPos, bool isScene, double coinCount) {
    // The counter lies in the UI world, so the whole flight has to run there.
    if (isScene) startPos = Canvas::WorldToUi(startPos);
    const Ref<EffectController> coins = Play(kFlyCoin, startPos, 1);
    if (!coins) {
        // Nothing to see, but the coins are the player's all the same.
        if (coinCount > 0) PlayerMgr::Instance().AddItem(Item::Coin, coinCount, ItemGetType::Normal);
        return;
    }
    // Debts go by flight, not by instance, since a busy pool can give the same instance to two
    // flights.
    const int flight = ++flights_;
    if (coinCount > 0) flyingCoins_[flight] = coinCount;
    const Vec3 to = EffectStage::LandingPoint(EffectStage::kCoinCounter, coins->node->Position());
    // A coin instance that is taken by a newer flight before it lands still lands this flight, where it is then.
    Tween::Move(coins->node, to, kCoinFlightSeconds)
        .SetEase(Ease::Linear)
        .SetOwner(this)
        .OnComplete([this, coins, flight] { LandCoins(coins, flight); });
}

void EffectMgr::LandCoins(Ref<EffectController> coins, int flight) {
    if (coins) {
        PlayBaoji(coins->node->Position(), 1);
        coins->Stop();
    }
    EffectStage::PlayLandingSound();
    const auto owed = flyingCoins_.Find(flight);
    // `CreditFlyingCoins` may have paid this flight already, or it carried no coins; then the
    // landing is only for show.
    if (!owed) return;
    const double amount = *owed;
    // Struck off before it is paid, so a `CreditFlyingCoins` reached from within `AddItem` could
    // not pay it again.
    flyingCoins_.Remove(flight);
    PlayerMgr::Instance().AddItem(Item::Coin, amount, ItemGetType::Normal);
}

void EffectMgr::CreditFlyingCoins() {
    // Emptied first, then paid. If flights 4 and 5 owe 100 and 50, this adds 150 in two steps, and
    // a second call, such as on destruction after quitting, finds nothing.
    const OrderedMap<int, double> owed = std::move(flyingCoins_);
    flyingCoins_ = {};
    for (const auto& [flight, amount] : owed) PlayerMgr::Instance().AddItem(Item::Coin, amount, ItemGetType::Normal);
}

// The gem waits 0.3 s, flies for 1 s and shrinks for 0.3 s. Its template's `durationMax` must
// therefore exceed 1.6 s, or the controller destroys it on the way.
void EffectMgr::ShowFly(Vec3 startPos, Vec3 toPos) {
    const Ref<Node> gem = MakeOneOff(kFlyGem);
    if (!gem) return;
    gem->SetPosition(startPos + EffectStage::kInFront);
    gem->SetLocalScale(1);
    const Ref<Node> child = gem->Child(0);
    const Ref<Node> grandchild = child ? child->Child(0) : nullptr;
    if (child) child->SetLocalScale(1);
    if (grandchild) grandchild->SetLocalScale(1);
    EffectStage::Show(gem);
    Tween::Move(gem, toPos + EffectStage::kInFront, kGemFlightSeconds)
        .SetDelay(kGemTakeOffSeconds)
        .OnComplete([child, grandchild] {
            if (child) Tween::Scale(child, 0, kGemShrinkSeconds);
            if (grandchild) Tween::Scale(grandchild, 0, kGemShrinkSeconds);
            EffectStage::PlayLandingSound();
            // Refreshed on arrival, as the shrinking starts, so the farm's display changes when
            // the gem reaches it.
            Data::UpdateFarmInfo();
        });
}

}  // namespace fm
