/*
 * Grows a bed from sowing to harvest and shows the model of the stage it is in. SetCropInfo has to
 * run first, because it makes the models that the later stages switch on and off. OnSow starts the
 * seed stage; from there OnUpdate counts `timer` down and hands the bed on through SetCropState,
 * which refills `timer` and restarts the growth tween. `_growTime` adds up the same steps as
 * overall progress and can end the ripe stage early. While the power boost holds the bed, stages
 * and timers run on, but models and scale are left alone.
 */
#include "farm/crops/PlantGrid.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "foundation/GameEvent.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"
#include "scene/effects/EffectMgr.h"
#include "scene/hub/ObjMgr.h"

namespace fm {
namespace {

/// Each of the four stages takes this share of the production time.
constexpr float kStageShare = 0.25f;
constexpr float kGrownEffectScale = 1.5f;

}  // namespace

void PlantGrid::OnCreate() {
    CropGridBase::OnCreate();
    _seedCropDic.Clear();
    _seedlingCropDic.Clear();
    _immatureCropDic.Clear();
    _matureCropDic.Clear();
    feedCenterTrans = node->Child("feedCenterPoint");
    feedOffsetTrans = node->Child("feedOffsetPoint");
    InitCropLst();
}

// Slot numbers are positions in this list, so the single slot is 0, and 0 is the key under which
// the dictionaries hold its models. A plot without children gets an empty list and no models.
void PlantGrid::InitCropLst() {
    _cropLst.clear();
    if (node->ChildCount() > 0) _cropLst.push_back(node->Child(0));
}

void PlantGrid::DoDestroy() {
    node->Destroy();
}

// The crop must be stored before InitCrop, which reads the model names from it. Call this once per
// bed: the dictionaries are emptied in OnCreate alone, so the models of a second call would be
// refused.
void PlantGrid::SetCropInfo(int gridId, int cropGridId, const CropInfo& info) {
    _gridId = gridId;
    _cropGridId = cropGridId;
    _cropInfo = info;
    _growTime.Set(0);
    flyIconName = info.flyIcon;
    InitCrop();
}

void PlantGrid::InitCrop() {
    for (int slot = 0; slot < _cropLst.Count(); ++slot) {
        const Ref<Node> parent = _cropLst[slot];
        if (!parent) continue;
        const auto make = [&](const std::string& model) {
            const Ref<Node> made = GOUtil::CreateGO(PathUtil::GetCropPrefabPath(model), parent, false);
            // A model that could not be made goes into its dictionary as null, which is why the
            // loops over the dictionaries test each entry.
            if (made) made->SetActive(false);
            return made;
        };
        const Ref<Node> seed = make(_cropInfo.seedModel);
        const Ref<Node> seedling = make(_cropInfo.seedlingModel);
        const Ref<Node> immature = make(_cropInfo.immatureModel);
        const Ref<Node> mature = make(_cropInfo.matureModel);
        AddToCropGoDic(slot, seed, seedling, immature, mature);
    }
}

void PlantGrid::AddToCropGoDic(int index, Ref<Node> seed, Ref<Node> seedling, Ref<Node> immature, Ref<Node> mature) {
    // One hit is enough to refuse the whole set, which keeps the same slots in the four
    // dictionaries.
    if (_seedCropDic.Contains(index) || _seedlingCropDic.Contains(index) || _immatureCropDic.Contains(index) ||
        _matureCropDic.Contains(index)) {
        // "The crop has been added twice"
        Log::Error("重复添加农作物！！！");
        // The refused models already hang under the slot and nothing else refers to them, so they
        // are destroyed here rather than left behind.
        for (const Ref<Node>& model : {seed, seedling, immature, mature}) {
            if (model) model->Destroy();
        }
        return;
    }
    _seedCropDic[index] = seed;
    _seedlingCropDic[index] = seedling;
    _immatureCropDic[index] = immature;
    _matureCropDic[index] = mature;
}

void PlantGrid::OnSow() {
    CropGridBase::OnSow();
    SetCropState(CropState::Seed);
}

void PlantGrid::SetCropState(CropState state) {
    // Repeating the current stage must not refill the timer or restart the tween. A harvested bed
    // goes to None, so the next sowing counts as a change again.
    if (state == _curState) return;
    _curState = state;
    switch (state) {
        case CropState::Seed: ShowSeedCrop(); break;
        case CropState::Growing: ShowSeedlingCrop(); break;
        case CropState::Immature: ShowImmatureCrop(); break;
        case CropState::Mature: ShowMatureCrop(); break;
        case CropState::None: break;
    }
    // A production time of 8 s gives 2 s a stage. This comes before the power check so that growth
    // goes on during the boost.
    timer = _productTime * kStageShare;
    // The power boost holds every bed at its own height until it ends.
    if (IsPower()) return;
    scaleTween.Kill();
    PlayStageTween();
}

void PlantGrid::PlayStageTween() {
    constexpr float kRiseSeconds = 0.5f;
    constexpr float kSettleSeconds = 0.2f;
    // A 2 s stage leaves 1.5 s of sway. A stage shorter than the rise gives 0 instead of a
    // negative duration. The next stage kills whatever is left of the tween.
    const float swaySeconds = std::max(0.0f, timer - kRiseSeconds);
    // The bed's node is flattened, not the model, so the new stage rises from the ground and the
    // models keep their own scales.
    node->SetLocalScale({1, 0, 1});
    scaleTween = Sequence::Create(this)
                     .Append(Tween::Scale(node, Vec3{1, 1.2f, 1}, kRiseSeconds))
                     .Append(Tween::Scale(node, Vec3{1, 0.8f, 1}, kSettleSeconds))
                     .Append(Tween::ScaleY(node, 1.1f, swaySeconds).SetEase(Ease::Linear));
}

void PlantGrid::ShowOnly(const OrderedMap<int, Ref<Node>>& shown) {
    if (IsPower()) return;
    for (const auto* models : {&_seedCropDic, &_seedlingCropDic, &_immatureCropDic, &_matureCropDic}) {
        for (const auto& [slot, model] : *models) {
            // The dictionaries are compared by address, so `shown` has to be one of the four
            // members; a copy would hide every model.
            if (model) model->SetActive(models == &shown);
        }
    }
}

void PlantGrid::ShowSeedCrop() {
    ShowOnly(_seedCropDic);
}
void PlantGrid::ShowSeedlingCrop() {
    ShowOnly(_seedlingCropDic);
}
void PlantGrid::ShowImmatureCrop() {
    ShowOnly(_immatureCropDic);
}
void PlantGrid::ShowMatureCrop() {
    ShowOnly(_matureCropDic);
}

void PlantGrid::HideAllCrop() {
    if (IsPower()) return;
    for (const auto* models : {&_seedCropDic, &_seedlingCropDic, &_immatureCropDic, &_matureCropDic}) {
        for (const auto& [slot, model] : *models) {
            if (model) model->SetActive(false);
        }
    }
}

bool PlantGrid::IsPower() const {
    return _gridId == 0 && ObjMgr::isPower;
}

void PlantGrid::DoHarvest() {
    CropGridBase::DoHarvest();
    HideAllCrop();
}

void PlantGrid::Harvest() {
    DoHarvest();
    // Raised before the state goes to None, so a listener still finds the bed ripe, though its
    // models are already hidden.
    GameEvent::onHarvest.Raise(_gridId, _cropGridId);
    if (_gridId == 0) {
        if (const Ref<EffectMgr> effects = EffectMgr::Current())
            effects->PlayShengcheng(node->Position(), kGrownEffectScale);
    }
    SetCropState(CropState::None);
}

void PlantGrid::OnUpdate() {
    if (!IsPlaying()) return;
    // `speedMul` scales the step for both clocks, so the stage timer and the overall progress keep
    // pace: at 2, a 2 s stage passes in 1 s.
    const float step = Time::Delta() * speedMul;
    timer -= step;
    switch (_curState) {
        case CropState::Seed:
            if (timer <= 0) SetCropState(CropState::Growing);
            break;
        case CropState::Growing:
            if (timer <= 0) SetCropState(CropState::Immature);
            break;
        case CropState::Immature:
            if (timer <= 0) {
                SetCropState(CropState::Mature);
                GameEvent::onCropMature.Raise(_gridId, _cropGridId);
            }
            break;
        case CropState::Mature:
            // With 8 s of production, a bed that only ages here ripens at about 6 and is cut 2 s
            // later by its timer. Progress added from elsewhere can reach 8 sooner. The earlier
            // stages ignore it and still run their time.
            if (_growTime.Value() >= _productTime) {
                timer = 0;
                Harvest();
            } else if (timer <= 0) {
                Harvest();
            }
            break;
        case CropState::None: break;
    }
    // Tested after the switch, because a harvest in this frame has set the state to None and its
    // step no longer counts.
    if (_curState != CropState::None) _growTime.Set(_growTime.Value() + step);
}

}  // namespace fm
