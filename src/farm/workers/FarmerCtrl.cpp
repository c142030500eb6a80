/*
 * Answers farm events by making workers and steering them. A spawn event replaces a farm's workers
 * and a refresh event adds the missing ones; both go through `SpawnFarmer`, which claims a plot
 * from `CropMgr`, builds the scene object and enters the worker in the two maps of `FarmerMgr`.
 * Crop events then find the worker by farm and plot in those maps: a ripe crop starts the mowing,
 * a harvest sends the worker home. `Init` has to come first, since the handlers work through
 * `_mgr`.
 */
#include "farm/workers/FarmerCtrl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/workers/FarmerMgr.h"
#include "farm/workers/FarmerSpawnLinker.h"
#include "farm/workers/GrazeFarmer.h"
#include "farm/workers/PlantFarmer.h"
#include "foundation/GameEvent.h"
#include "foundation/names/PathUtil.h"
#include "foundation/util/GOUtil.h"

namespace fm {
namespace {

constexpr const char* kFarmersNode = "Famers";
constexpr const char* kFarmerName = "farmer";

}  // namespace

void FarmerCtrl::Init() {
    _mgr = &FarmerMgr::Instance();
    GameEvent::onSpawnFarmer.Add(this, &FarmerCtrl::OnSpawnFarmer);
    GameEvent::onRefreshFarmer.Add(this, &FarmerCtrl::OnRefreshFarmer);
    GameEvent::onCropMature.Add(this, &FarmerCtrl::OnCropMature);
    GameEvent::onHarvest.Add(this, &FarmerCtrl::OnHarvest);
}

// Mirrors `Init`: a handler added there needs its `Remove` here with the same object and method,
// or it stays subscribed after the world is gone.
void FarmerCtrl::OnCloseGame() {
    FarmerMgr::Instance().OnCloseGame();
    GameEvent::onSpawnFarmer.Remove(this, &FarmerCtrl::OnSpawnFarmer);
    GameEvent::onRefreshFarmer.Remove(this, &FarmerCtrl::OnRefreshFarmer);
    GameEvent::onCropMature.Remove(this, &FarmerCtrl::OnCropMature);
    GameEvent::onHarvest.Remove(this, &FarmerCtrl::OnHarvest);
}

void FarmerCtrl::OnSpawnFarmer(int gridId) {
    CreateFarmer(gridId);
}

void FarmerCtrl::OnRefreshFarmer(int gridId) {
    auto& farms = FarmGridMgr::Instance();
    const Ref<FarmGrid> farmGrid = farms.GetFarmGridById(gridId);
    const Ref<FarmInfo> farm = farms.GetFarmInfoByGridId(gridId);
    if (!farmGrid || !farm) return;
    const auto info = PickFarmerInfo(*farm);
    if (!info) return;
    // `SpawnFarmer` lists the new worker, so the count grows by one a pass: at level 3 with one
    // worker, two passes. Leaving on false matters, because without a free plot the count would
    // never reach the level.
    while (_mgr->GetFarmerLstByGridId(gridId).Count() < farm->farmerLv) {
        if (!SpawnFarmer(gridId, *farmGrid, *info)) return;
    }
}

void FarmerCtrl::CreateFarmer(int gridId) {
    auto& farms = FarmGridMgr::Instance();
    const Ref<FarmGrid> farmGrid = farms.GetFarmGridById(gridId);
    const Ref<FarmInfo> farm = farms.GetFarmInfoByGridId(gridId);
    if (!farmGrid || !farm) return;
    // One draw for them all, so that the workers made together look alike.
    const int farmerId = _mgr->GetFarmerIdByCropType(farm->cropType);
    for (const Ref<FarmerBase>& farmer : _mgr->GetFarmerLstByGridId(gridId)) {
        if (farmer) farmer->DoDestroy();
    }
    _mgr->ClearFarmerDicByGridId(gridId);
    _mgr->ClearFarmingFarmerDicByGridId(gridId);
    // Looked up only after the old workers are gone, so a farm whose crop type has no kind (id -1)
    // ends up with none.
    const auto info = _mgr->GetFarmerInfoById(farmerId);
    if (!info || info->modelName.empty()) return;
    for (int i = 0; i < farm->farmerLv; ++i) {
        if (!SpawnFarmer(gridId, *farmGrid, *info)) return;
    }
}

Ptr<const FarmerInfo> FarmerCtrl::PickFarmerInfo(const FarmInfo& farm) {
    const auto info = _mgr->GetFarmerInfoById(_mgr->GetFarmerIdByCropType(farm.cropType));
    return info && !info->modelName.empty() ? info : nullptr;
}

// Callers pass a kind with a model name, as the prefab path is built from it.
bool FarmerCtrl::SpawnFarmer(int gridId, FarmGrid& farmGrid, const FarmerInfo& info) {
    // This also marks the plot as taken, so the next worker gets another one.
    const Ref<CropGridBase> plot = CropMgr::Instance().GetTargetFarmingGrid(gridId);
    if (!plot) return false;

    Ref<Node> spawnPoint;
    if (const auto linker = plot->node->Get<FarmerSpawnLinker>()) spawnPoint = linker->farmerSpawnPointTrans;
    if (!spawnPoint) spawnPoint = farmGrid.farmerSpawnPoint();
    // A farm without a spawn point still gets its worker, who appears on the plot.
    const Vec3 at = spawnPoint ? spawnPoint->Position() : plot->node->Position();

    const Ref<Node> go =
        GOUtil::CreateGO(PathUtil::GetFarmerPrefabPath(info.modelName), kFarmersNode, at, glm::identity<Quat>(), false);
    if (!go) {
        // Give the plot back, or it could never get a worker.
        plot->isLeisure = true;
        return false;
    }
    go->SetName(kFarmerName);

    Ref<FarmerBase> farmer;
    if (info.job == CropType::Graze) {
        farmer = go->GetOrAdd<GrazeFarmer>();
    } else {
        farmer = go->GetOrAdd<PlantFarmer>();
    }
    // The feed zone comes before the walk, as a plant worker's arrival chooses its work by it.
    const Vec3 home = PrepareHome(*farmer, *plot, info.job);
    farmer->SetGridId(gridId, info);
    _mgr->AddToFarmerDic(gridId, farmer);
    farmer->SetDestination(home, FarmerWorkType::GoToCropGrid, plot->_cropGridId);
    farmer->SetLookDirection(plot->node->Position());
    farmer->SetCropGrid(plot);
    // Without this entry `OnCropMature` and `OnHarvest` would not find the worker.
    _mgr->AddToFarmingFarmerDic(gridId, plot->_cropGridId, farmer);
    farmer->InitEffect();
    return true;
}

// A pen has its zone as plain positions, other plots as two nodes that must both be set. With
// either missing, home is the plot itself and the worker's zone is left untouched.
Vec3 FarmerCtrl::PrepareHome(FarmerBase& farmer, const CropGridBase& plot, CropType job) {
    if (job == CropType::Graze) {
        farmer.SetFeedZone(plot.feedCenter, plot.feedOffset);
        return plot.feedCenter;
    }
    if (plot.feedCenterTrans && plot.feedOffsetTrans) {
        farmer.SetFeedZone(plot.feedCenterTrans->Position(), plot.feedOffsetTrans->Position());
        return plot.feedCenterTrans->Position();
    }
    return plot.node->Position();
}

void FarmerCtrl::OnCropMature(int gridId, int cropGridId) {
    if (const Ref<FarmerBase> farmer = _mgr->GetFarmerByGridIdAndCropGridId(gridId, cropGridId)) farmer->DoMowing();
}

void FarmerCtrl::OnHarvest(int gridId, int cropGridId) {
    const Ref<FarmerBase> farmer = _mgr->GetFarmerByGridIdAndCropGridId(gridId, cropGridId);
    if (!farmer) return;
    Ref<CropGridBase> plot = farmer->cropGridBase();
    // A worker that holds no plot takes the next free one, which is thereby marked as taken.
    if (!plot) plot = CropMgr::Instance().GetTargetFarmingGrid(gridId);
    if (!plot) return;
    SendHome(*farmer, *plot);
}

void FarmerCtrl::SendHome(FarmerBase& farmer, CropGridBase& plot) {
    farmer.SetCropGrid(&plot);
    const Vec3 home = PrepareHome(farmer, plot, farmer.farmerInfo.job);
    farmer.SetDestination(home, FarmerWorkType::GoToCropGrid, plot._cropGridId);
    farmer.SetLookDirection(plot.node->Position());
    // Changes nothing if the plot is already entered, as after an ordinary harvest; for a newly
    // claimed plot it moves the worker's entry there.
    _mgr->AddToFarmingFarmerDic(farmer.gridId(), plot._cropGridId, &farmer);
}

}  // namespace fm
