// The upgrade tip: every 40 s a marker shows for 10 s over a farm whose next price level the player can pay for.

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "farm/workers/FarmerBase.h"
#include "farm/workers/FarmerMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "state/Data.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

/// Over the farmers' heads.
constexpr float kMarkerHeight = 0.34f;
constexpr int kRandomChoice = 1;

/// The mean place of the farm's workers, or none if it has none.
std::optional<Vec3> FarmersMiddle(int id) {
    Vec3 sum{};
    int count = 0;
    for (const Ref<FarmerBase>& farmer : FarmerMgr::Instance().GetFarmerLstByGridId(id)) {
        if (!farmer) continue;
        sum += farmer->node->Position();
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

}  // namespace

void SceneObjMgr::ShowUpgradeTipImmidiately() {
    isShowUpgradeTip = true;
    guideTm = 0;
    if (farmGuideVfx) farmGuideVfx->SetActive(false);
}

void SceneObjMgr::HideCanUpVfx() {
    if (farmGuideVfx && farmGuideVfx->IsActive()) farmGuideVfx->SetActive(false);
}

void SceneObjMgr::UpdateUpgradeTip() {
    if (!isShowUpgradeTip || !farmGuideVfx) return;
    guideTm += Time::Delta();
    if (guideTm < 0) return;
    const bool shown = !farmGuideVfx->IsActive();
    farmGuideVfx->SetActive(shown);
    if (!shown) {
        guideTm = -static_cast<float>(ValueClass::farm_canUp_check_interval[0]);
        return;
    }
    guideTm = -static_cast<float>(ValueClass::farm_canUp_tip_time[0]);
    const int chosen = ValueClass::farm_canUp_rsa_type[0] == kRandomChoice ? PriorityRandom() : PriorityHighest();
    if (chosen < 0) return;
    // A farm without workers leaves the marker where it stood.
    if (const auto middle = FarmersMiddle(chosen)) farmGuideVfx->SetPosition(*middle + Vec3{0, kMarkerHeight, 0});
}

List<int> SceneObjMgr::AffordableFarms() {
    if (idList.Count() != Data::openList.Count()) {
        idList.clear();
        for (const auto& [id, farm] : Data::openList) idList.push_back(id);
    }
    const double coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
    List<int> kept;
    for (int i = idList.Count() - 1; i >= 0; --i) {
        if (Data::GetFarmUpgradePrice(idList[i]) <= coins) kept.push_back(idList[i]);
    }
    return kept;
}

int SceneObjMgr::PriorityRandom() {
    const List<int> kept = AffordableFarms();
    if (kept.empty()) return -1;
    return kept[Random::Game().Range(0, kept.Count())];
}

int SceneObjMgr::PriorityHighest() {
    const List<int> kept = AffordableFarms();
    return kept.empty() ? -1 : kept.front();
}

}  // namespace fm
