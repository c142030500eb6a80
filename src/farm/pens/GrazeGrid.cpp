/*
 * Runs a pen's production as a countdown and shows it through the animals. The ids and crops must
 * be set before `InitCrop`, which gives each animal a holder node with a living model and a
 * product model under it. `OnSow` starts the growth, and `OnUpdate` then takes the one shared
 * `timer` through Growing and Mature to None, harvests, and raises an event at ripening and at
 * harvest. The three maps share one index per animal, and growth, product display and feeding
 * reach only the animals entered there.
 */
#include "farm/pens/GrazeGrid.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "farm/pens/Animal.h"
#include "foundation/GameEvent.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"

namespace fm {
namespace {

constexpr std::string_view kStandPenMark = "special";
/// The pond sinks its fish.
constexpr int kSunkFarm = 7;
constexpr Vec3 kSunkModel{0, -0.22f, 0};
/// The dairy keeps two cows a pen.
constexpr int kTwoCowFarm = 8;
constexpr float kGrownScale = 1.5f;

}  // namespace

void GrazeGrid::OnCreate() {
    CropGridBase::OnCreate();
    if (const Ref<Node> zone = node->Child("zoneOffsetPoint")) {
        const Vec3 half = zone->LocalPosition();
        // The marker may sit in any corner of the zone, as only its distance counts: (-0.4, 0,
        // 0.3) gives half-extents 0.4 and 0.3. The random draws run from minus to plus these
        // values, so they must not be negative.
        zoneOffset = {std::abs(half.x), half.y, std::abs(half.z)};
    } else {
        // The zone then stays zero, and each random spot falls on the centre itself.
        Log::Error("The pen lacks its zoneOffsetPoint: {}", node->Path());
    }
    animalBorn = node->Child("animalBornPoint");
    growingWeight = 0.6f;
    matureWeight = 0.4f;
    if (const Ref<Node> center = node->Child("feedCenterPoint")) feedCenter = center->Position();
    if (const Ref<Node> offset = node->Child("feedOffsetPoint")) feedOffset = offset->Position();
    oriImmatureCropScale = Vec3(1);
}

// Crops are told apart by id; a repeated id keeps the entry that came first.
void GrazeGrid::SetCropInfo(const CropInfo& info) {
    for (const CropInfo& known : _cropInfos) {
        if (known.id == info.id) return;
    }
    _cropInfos.push_back(info);
}

// Comes before `InitCrop`, which reads the grid id for the number of cows and for the sunk models.
void GrazeGrid::SetGridIdAndCropGridId(int gridId, int cropGridId) {
    _gridId = gridId;
    _cropGridId = cropGridId;
}

// Needs at least one crop, which `InitCrop` checks first. The first crop's kind decides the
// number, even where `MakeAnimal` draws another crop for the animal.
int GrazeGrid::AnimalCount(bool isStand) const {
    if (isStand) return 1;
    switch (_cropInfos.front().animalType) {
        case AnimalType::Cow: return _gridId == kTwoCowFarm ? 2 : 1;
        case AnimalType::Chicken: return 1;
        case AnimalType::None: return 0;
    }
    return 0;
}

// Numbers the animals from 0, so it is meant to run once per pen: `AddToCropGoDic` refuses an
// index that is already entered.
void GrazeGrid::InitCrop() {
    if (_cropInfos.empty()) {
        Log::Error("The pen has no crop: {}", node->Path());
        return;
    }
    // The farm object may have been moved since the pen was made.
    if (const Ref<Node> center = node->Child("feedCenterPoint")) feedCenter = center->Position();
    if (const Ref<Node> offset = node->Child("feedOffsetPoint")) feedOffset = offset->Position();
    flyIconName = _cropInfos.front().flyIcon;
    const bool isStand = node->Name().find(kStandPenMark) != std::string::npos;
    const int count = AnimalCount(isStand);
    for (int k = 0; k < count; ++k) MakeAnimal(k, isStand);
}

void GrazeGrid::MakeAnimal(int index, bool isStand) {
    Random& random = Random::Decoration();
    const CropInfo& crop = _cropInfos[random.Range(0, _cropInfos.Count())];
    const Ref<Node> holder = Node::Create("animal_" + std::to_string(index), node);
    if (isStand && !animalBorn) {
        holder->SetLocalPosition({});
    } else if (!isStand && animalBorn) {
        holder->SetLocalPosition(animalBorn->LocalPosition());
    } else {
        holder->SetLocalPosition(
            {random.Range(-zoneOffset.x, zoneOffset.x), 0, random.Range(-zoneOffset.z, zoneOffset.z)});
    }
    // Made before the product, so that it is the holder's first child, under which `Animal` looks
    // for its animator.
    const Ref<Node> animalModel = GOUtil::CreateGO(PathUtil::GetCropPrefabPath(crop.seedlingModel), holder, false);
    const Ref<Node> productModel = GOUtil::CreateGO(PathUtil::GetCropPrefabPath(crop.matureModel), holder, false);
    if (!animalModel || !productModel) {
        // Half an animal would only stand about.
        if (animalModel) animalModel->Destroy();
        if (productModel) productModel->Destroy();
        return;
    }
    const Ref<Animal> animal = holder->GetOrAdd<Animal>();
    // Both models must be there by now, since the component looks for its animator when it is
    // created. The roaming zone is centred on the holder's own spot.
    animal->SetPatrolZone(holder->Position(), zoneOffset);
    animal->SetAnimalType(crop.animalType);
    animal->SetOnlyStand(isStand);
    const Vec3 modelAt = _gridId == kSunkFarm ? kSunkModel : Vec3{};
    animalModel->SetLocalPosition(modelAt);
    productModel->SetLocalPosition(modelAt);
    // The product waits out of sight until `ShowMatureCrop`.
    productModel->SetActive(false);
    AddToCropGoDic(index, animalModel, productModel, animal);
}

void GrazeGrid::AddToCropGoDic(int index, Ref<Node> animalModel, Ref<Node> productModel, Ref<Animal> animal) {
    if (_immatureCropDic.Contains(index) || _matureCropDic.Contains(index) || _animalDic.Contains(index)) {
        // "The crop has been added twice"
        Log::Error("重复添加农作物！！！");
        return;
    }
    // Left out of the maps, a cow neither swells nor shows its product, and the feeding flag does
    // not reach it.
    if (!animal || animal->_animalType != AnimalType::Cow) {
        _immatureCropDic[index] = animalModel;
        _matureCropDic[index] = productModel;
        _animalDic[index] = animal;
    }
    // One scale serves the whole pen, so the last animal added sets it.
    if (animalModel) oriImmatureCropScale = animalModel->LocalScale();
}

void GrazeGrid::OnSow() {
    CropGridBase::OnSow();
    // Does nothing if the pen is growing already: a second sowing does not restart the timer.
    SetCropState(CropState::Growing);
    SetFeeding(true);
}

void GrazeGrid::DoHarvest() {
    CropGridBase::DoHarvest();
    // Brings back the living models at their resting scale, undoing the swelling of the growth.
    ShowImmatureCrop();
    SetFeeding(false);
}

// Only sets a flag. A chicken reads it when it next begins to stand, so a peck under way is not
// cut short.
void GrazeGrid::SetFeeding(bool feeding) {
    for (const auto& [index, animal] : _animalDic) {
        if (animal) animal->ShowFeedingAnim(feeding);
    }
}

void GrazeGrid::SetCropState(CropState state) {
    if (state == _curState) return;
    _curState = state;
    if (state == CropState::Mature) {
        for (const auto& [index, animal] : _animalDic) {
            // The hop stretches the holder, which carries the product as well, so its scale is put
            // back before the product shows.
            if (animal) animal->node->SetLocalScale(1);
        }
        // With a production time of 10, growth takes 6 and this stage 4.
        timer = _productTime * matureWeight;
        ShowMatureCrop();
    } else if (state == CropState::Growing) {
        timer = _productTime * growingWeight;
        // Must come before the swelling below: it kills the models' running tweens and would kill
        // the new ones too.
        ShowImmatureCrop();
        for (const auto& [index, model] : _immatureCropDic) {
            if (model) Tween::Scale(model, kGrownScale * oriImmatureCropScale.x, timer);
        }
    }
    constexpr float kPopSeconds = 0.5f;
    constexpr float kSettleSeconds = 0.2f;
    constexpr float kSwaySeconds = 1;
    // Each change of state, the one to None included, pops the pen up from nothing: to 1, back to
    // 0.8, then slowly to 1.1, where it stays. The previous sequence is killed first, or both
    // would write the same scale.
    scaleTween.Kill();
    node->SetLocalScale(0);
    scaleTween = Sequence::Create(this)
                     .Append(Tween::Scale(node, 1, kPopSeconds))
                     .Append(Tween::Scale(node, 0.8f, kSettleSeconds))
                     .Append(Tween::Scale(node, 1.1f, kSwaySeconds).SetEase(Ease::Linear));
}

void GrazeGrid::ShowImmatureCrop() {
    for (const auto& [index, model] : _immatureCropDic) {
        if (!model) continue;
        // A swelling still running would overwrite the scale set on the next line.
        Tween::KillAll(model);
        model->SetLocalScale(oriImmatureCropScale);
        model->SetActive(true);
    }
    for (const auto& [index, model] : _matureCropDic) {
        if (model) model->SetActive(false);
    }
}

void GrazeGrid::ShowMatureCrop() {
    for (const auto& [index, model] : _immatureCropDic) {
        if (model) model->SetActive(false);
    }
    for (const auto& [index, model] : _matureCropDic) {
        if (model) model->SetActive(true);
    }
}

void GrazeGrid::OnUpdate() {
    if (!IsPlaying()) return;
    const float step = Time::Delta() * speedMul;
    if (_curState == CropState::Growing) {
        if (timer > 0) timer -= step;
        if (timer <= 0) {
            // Sets `timer` to the ripe stage's length, and the block below takes this frame's step
            // off it at once. Any overshoot of the growth is dropped.
            SetCropState(CropState::Mature);
            GameEvent::onCropMature.Raise(_gridId, _cropGridId);
        }
    }
    if (_curState == CropState::Mature) {
        if (timer > 0) timer -= step;
        if (timer <= 0) {
            // The state is cleared first and the event raised last, so a listener that sows in
            // answer finds a finished harvest. Raised before `DoHarvest`, that sowing would lose
            // its swelling and its feeding flag.
            SetCropState(CropState::None);
            DoHarvest();
            GameEvent::onHarvest.Raise(_gridId, _cropGridId);
        }
    }
    // Counts in the same scaled steps as `timer`, and stands still while nothing grows.
    if (_curState != CropState::None) _growTime.Set(_growTime.Value() + step);
}

}  // namespace fm
