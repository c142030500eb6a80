/*
 * Dresses the beds for the boost, pays for swipes and puts the beds back afterwards. Power opens
 * the boost, PowerHarvest may then run many times, and PowerOver closes it. `isPowerHarvest` is
 * the gate between swipes: it is shut while the ripe model lifts off and regrows. Since OnUpdate
 * goes on changing the stage meanwhile, PowerOver shows the stage reached by then, not the one the
 * boost began with.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/crops/PlantGrid.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/audio/AudioController.h"
#include "scene/effects/EffectMgr.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

// The power boost of the first farm: every bed stands ripe and twice as tall, and each swipe across one pays.

namespace fm {
namespace {

/// The power boost belongs to the first farm alone.
constexpr int kPowerFarm = 0;
/// The ripe model's resting height, which the ripe templates are built for.
constexpr float kMatureRestScaleY = 0.01f;
constexpr float kLiftY = 0.1f;
constexpr float kLiftSeconds = 0.3f;
constexpr float kRegrowSeconds = 0.5f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kGrownEffectScale = 1.5f;

}  // namespace

double PlantGrid::PowerCoin() {
    // With a lowest sale of 100, a ratio of 2 and an upgrade of 0.5, a swipe pays 100 * 2 * 1.5 =
    // 300.
    return Data::saleMin * ValueClass::cashratio[0] * (1 + Data::GetOtherUpgradeAdd(CardIndex::kPowerHarvest));
}

void PlantGrid::Power() {
    if (_gridId != kPowerFarm) return;
    // The models are switched directly, because ShowMatureCrop does nothing once the boost flag is
    // up.
    for (const auto* models : {&_seedCropDic, &_seedlingCropDic, &_immatureCropDic, &_matureCropDic}) {
        for (const auto& [slot, model] : *models) {
            if (model) model->SetActive(models == &_matureCropDic);
        }
    }
    // A stage's pop would shrink the bed back while the boost runs.
    scaleTween.Kill();
    node->SetLocalScale({1, ValueClass::supersize1[0], 1});
    // A fresh boost starts with the gate open, so the first swipe counts.
    isPowerHarvest = false;
    harvestNum = 0;
    AudioController::Instance().SoundPlay(AudioName::Power_Start, 1);
}

void PlantGrid::PowerHarvest() {
    // Lift and regrowth take 0.3 + 0.5 = 0.8 s, and swipes during that time pay nothing.
    if (isPowerHarvest) return;
    for (const auto& [slot, mature] : _matureCropDic) {
        if (!mature) continue;
        isPowerHarvest = true;
        powerTween = Sequence::Create(this)
                         .Append(Tween::LocalMoveY(mature, kLiftY, kLiftSeconds))
                         .AppendCallback([mature] {
                             // The lifted produce vanishes and the same model returns at the slot
                             // with no height, ready to regrow. Its width and depth are read back
                             // so that only the height changes.
                             mature->SetActive(false);
                             mature->SetLocalPosition({});
                             const Vec3 scale = mature->LocalScale();
                             mature->SetLocalScale({scale.x, 0, scale.z});
                             mature->SetActive(true);
                         })
                         .Append(Tween::ScaleY(mature, kMatureRestScaleY, kRegrowSeconds))
                         .AppendCallback([this] { isPowerHarvest = false; });
    }

    // Worked out once, so that the sum credited and the sum shown agree.
    const double coins = PowerCoin();
    PlayerMgr::Instance().AddItem(Item::Coin, coins, ItemGetType::Normal);
    const Vec3 at = node->Position();
    if (const Ref<BubbleMgr> bubbles = BubbleMgr::Current()) bubbles->ShowMoney(coins, at, false);
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) {
        effects->PlayShengcheng(at, kGrownEffectScale);
        effects->PlayMoney(at, 1);
    }
    ++harvestNum;
    AudioController::Instance().SoundPlay(AudioName::Power_Get, 1);
    if (const Ref<FarmGrid> farm = FarmGridMgr::Instance().GetFarmGridById(_gridId)) {
        // The farm owns this bounce, not `powerTween`, so PowerOver does not cut it off and the
        // farm gets back to a height of 1.
        Sequence::Create(farm)
            .Append(Tween::ScaleY(farm->node, kBounceScale, kBounceSeconds))
            .Append(Tween::ScaleY(farm->node, 1, kBounceSeconds));
    }
}

void PlantGrid::PowerOver() {
    if (_gridId != kPowerFarm) return;
    // A killed tween never reaches its last callback, so the gate, the height and the position are
    // restored by hand below. Stopped just after the lift, for instance, the model would otherwise
    // stay flat.
    powerTween.Kill();
    node->SetLocalScale(1);
    isPowerHarvest = false;
    for (const auto& [slot, mature] : _matureCropDic) {
        if (!mature) continue;
        const Vec3 scale = mature->LocalScale();
        mature->SetLocalScale({scale.x, kMatureRestScaleY, scale.z});
        mature->SetLocalPosition({});
    }
    // Called directly and without asking IsPower, so the right stage appears whether or not the
    // boost flag has been lowered yet.
    ShowStateModels();
    // `harvestNum` still holds this boost's swipes; the next Power sets it to zero.
    KelAnalystic::Analystic(
        "MainBox",
        {{"action", "Click"}, {"type", "gold"}, {"isSuper", "true"}, {"SlideNum", std::to_string(harvestNum)}});
}

void PlantGrid::ShowStateModels() {
    // Null stands for an unsown or harvested bed: no dictionary matches it, so the loop hides
    // every model.
    const OrderedMap<int, Ref<Node>>* shown = nullptr;
    switch (_curState) {
        case CropState::Seed: shown = &_seedCropDic; break;
        case CropState::Growing: shown = &_seedlingCropDic; break;
        case CropState::Immature: shown = &_immatureCropDic; break;
        case CropState::Mature: shown = &_matureCropDic; break;
        case CropState::None: break;
    }
    for (const auto* models : {&_seedCropDic, &_seedlingCropDic, &_immatureCropDic, &_matureCropDic}) {
        for (const auto& [slot, model] : *models) {
            if (model) model->SetActive(models == shown);
        }
    }
}

}  // namespace fm
