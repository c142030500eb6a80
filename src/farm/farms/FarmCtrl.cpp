/*
 * Builds the farms of a world and answers the taps and events that concern them. Init loads the
 * records through the farm manager, registers the listeners and then builds either the starting
 * farm or the bought ones; a purchase later takes the same building path for a single grid.
 * Creating a farm registers its FarmGrid with the manager, and the receptionists, the camera moves
 * and the boost effects all look it up there, so they must come after it. OnCloseGame undoes the
 * registrations.
 */
#include "farm/farms/FarmCtrl.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "farm/farms/Farm3DAudio.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/util/EventUtil.h"
#include "foundation/util/GOUtil.h"
#include "scene/box/BoxConterller.h"
#include "scene/building/ItemAddSpeed.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/main/menu/MainMenuUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTradeMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/AttributeMgr.h"
#include "traffic/paths/NavPathMgr.h"

namespace fm {
namespace {

/// What the engine adds to the name of a copy of a template.
constexpr std::string_view kCloneMark = "(Clone)";
/// The speed-up objects, the managers' tap targets and the box lie on it, ahead of the farms.
constexpr int kTapLayer = 11;
constexpr float kTapRange = 1000;
constexpr float kFocusDelay = 0.2f;
/// A farm's middle lies this far from its camera focus point.
constexpr Vec3 kFarmMiddle{0.6f, 0, -0.6f};
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kOpenVolume = 0.5f;

/// The node named so anywhere in the scene, active or not.
Ref<Node> SceneNode(std::string_view name) {
    return Node::FindEvenInactive(name);
}

std::string_view FarmObjectName(CropType type) {
    // Every crop type other than Graze gets the second name.
    return type == CropType::Graze ? GameConst::defaultYangJiFarmName : GameConst::defaultXiaoMaiFarmName;
}

/// Whether a tap on a farm is meant for something that stands in front of it.
bool TapIsTakenAhead(Vec2 pointer) {
    // Without a camera, or with nothing hit, the tap belongs to the farm.
    const auto camera = Camera::Main();
    if (!camera) return false;
    // The mask leaves only the one layer, so the farm's own click box on another layer cannot get
    // in the way of the test.
    const auto hit = Physics::Raycast(camera->ScreenRay(pointer), kTapRange, LayerMask(kTapLayer));
    if (!hit || !hit->node) return false;
    return hit->node->Get<ItemAddSpeed>() || hit->node->Get<BoxConterller>();
}

}  // namespace

// A world's life.

void FarmCtrl::Init() {
    // Set first, since the rest of the class reaches the farms through it. InitFarm comes last
    // because it reads the grid and farm records that the calls above it prepare.
    _mgr = &FarmGridMgr::Instance();
    _mgr->LoadSaveData();
    _mgr->InitFarmGridInfos();
    _mgr->InitFarmInfos();
    InitListener();
    AddFarmManagementClickBoxListener();
    InitFarm();
}

// Mirrors RemoveListener line by line. A handler added here needs its counterpart there, or it
// stays registered after the world has closed.
void FarmCtrl::InitListener() {
    FarmUIEvent::onPriceLvUpSuccess.Add(this, &FarmCtrl::DoLvUpFarmPrice);
    FarmUIEvent::onWaiterLvUpSuccess.Add(this, &FarmCtrl::DoLvUpWaiter);
    FarmUIEvent::onTradeLvUpSuccess.Add(this, &FarmCtrl::DoLvUpTradeTime);
    FarmUIEvent::onFarmerLvUpSuccess.Add(this, &FarmCtrl::DoLvUpFarmFarmer);
    FarmUIEvent::onProductSpeedLvUpSuccess.Add(this, &FarmCtrl::DoLvUpFarmProductSpeed);
    FarmUIEvent::onCustomerVipLvUpSuccess.Add(this, &FarmCtrl::DoLvUpVipCustomer);
    FarmUIEvent::onFarmerVipLvUpSuccess.Add(this, &FarmCtrl::DoLvUpVipFarmer);
    FarmUIEvent::onCropStrengthenLvUpSuccess.Add(this, &FarmCtrl::DoLvUpVipCropStrengthen);
    GameEvent::onArriveFarmEnterPoint.Add(this, &FarmCtrl::OnCustomerArriveFarmGrid);
    GameEvent::onTradeComplete.Add(this, &FarmCtrl::OnTradeComplete);
    FarmManagementEvent::onBuyFarmSuccess.Add(this, &FarmCtrl::OnBuyFarmSuccess);
    VipTradeEvent::onVipTradeEnd.Add(this, &FarmCtrl::OnVipTradeEnd);
    VipTradeEvent::onVipTradeStart.Add(this, &FarmCtrl::OnVipTradeStart);
}

void FarmCtrl::OnCloseGame() {
    // The check lets a close pass when no manager has been set.
    if (_mgr) _mgr->OnCloseGame();
    RemoveListener();
}

void FarmCtrl::RemoveListener() {
    FarmUIEvent::onPriceLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpFarmPrice);
    FarmUIEvent::onWaiterLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpWaiter);
    FarmUIEvent::onTradeLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpTradeTime);
    FarmUIEvent::onFarmerLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpFarmFarmer);
    FarmUIEvent::onProductSpeedLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpFarmProductSpeed);
    FarmUIEvent::onCustomerVipLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpVipCustomer);
    FarmUIEvent::onFarmerVipLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpVipFarmer);
    FarmUIEvent::onCropStrengthenLvUpSuccess.Remove(this, &FarmCtrl::DoLvUpVipCropStrengthen);
    GameEvent::onArriveFarmEnterPoint.Remove(this, &FarmCtrl::OnCustomerArriveFarmGrid);
    GameEvent::onTradeComplete.Remove(this, &FarmCtrl::OnTradeComplete);
    FarmManagementEvent::onBuyFarmSuccess.Remove(this, &FarmCtrl::OnBuyFarmSuccess);
    VipTradeEvent::onVipTradeEnd.Remove(this, &FarmCtrl::OnVipTradeEnd);
    VipTradeEvent::onVipTradeStart.Remove(this, &FarmCtrl::OnVipTradeStart);
    // The office tap is held as a subscription of its own and so is cancelled rather than removed
    // by handler.
    managementClick_.Cancel();
}

void FarmCtrl::InitFarm() {
    // A first game builds the default grid alone and does not look at what is marked as bought.
    if (_mgr->isFristGame()) {
        BuildFarm(GameConst::defaultGridId, true);
        return;
    }
    for (const FarmGridInfo& grid : _mgr->GetAllFarmGridInfos()) {
        // A grid may have no farm record, or one that has not been bought; neither is built at
        // world start.
        if (!grid.farmInfo || !grid.farmInfo->isBuy) continue;
        if (!_mgr->CheckIsCurWorldFarm(grid.farmInfo->farmId)) {
            // Only a damaged save buys a farm of another world; this world has no place for it.
            Log::Error("The saved, bought farm {} is not of this world and is not built", grid.farmInfo->farmId);
            continue;
        }
        BuildFarm(grid.gridId, true);
    }
}

/// At world start the receptionists come before the workers; after a purchase or a rebuild, last.
void FarmCtrl::BuildFarm(int gridId, bool waitersFirst) {
    const auto grid = _mgr->GetGridInfoById(gridId);
    // Must precede the receptionists: SpawnWaiters asks the manager for the FarmGrid that this
    // call registers, and returns without a word if there is none.
    CreateFarm(grid);
    GameEvent::doRefreshCropGrid.Raise(gridId);
    const Ref<FarmInfo> info = grid ? grid->farmInfo : nullptr;
    if (waitersFirst && info) SpawnWaiters(*info, info->waiterIds.Count());
    GameEvent::onSpawnFarmer.Raise(gridId);
    if (!waitersFirst && info) SpawnWaiters(*info, info->waiterIds.Count());
}

void FarmCtrl::OnCreateFarm(int gridId) {
    BuildFarm(gridId, false);
}

// Building.

void FarmCtrl::CreateFarm(Ptr<FarmGridInfo> gridInfo) {
    if (!gridInfo) return;
    const Ref<FarmInfo> info = gridInfo->farmInfo;
    if (!info) {
        // "The farm record is missing"
        Log::Error("farmInfo为空！");
        return;
    }
    // A rebuild removes the old farm before the new one takes over its grid id, so that two never
    // stand on the same grid.
    if (const auto old = _mgr->GetFarmGridById(gridInfo->gridId)) old->DoDestroy();

    const Ref<Node> gridNode = GOUtil::FindOrCreate(gridInfo->nodeName);
    const Ref<Node> farm =
        GOUtil::CreateGO(PathUtil::GetFarmPrefabPath(info->modelName), gridNode, {}, FromEuler({}), false);
    if (!farm) return;
    // Zeroed while the farm is still a child of its grid node, which puts it at that node's
    // origin. After the change of parent below, the same line would measure from the shared farm
    // node instead.
    farm->SetLocalPosition({});
    GOUtil::SetParent(farm, NodeName::farmNode);
    farm->SetName(std::string(FarmObjectName(info->cropType)));

    // A farm with at least one worker level counts as bought. The record in memory and the stored
    // attribute are set together so that they agree; this is also how a starting farm that nobody
    // purchased can come to be marked.
    if (info->farmerLv >= 1) {
        info->isBuy = true;
        AttributeMgr::Instance().ChangeAttributeValue(BuildType::Farm, info->farmId, AttributeType::IsBuy, 1);
    }

    const auto farmGrid = GOUtil::GetOrCreateComponent<FarmGrid>(farm);
    farmGrid->SetGridInfo(gridInfo);
    // A farm built while the boost is running has missed its start event, so it takes the present
    // state here.
    farmGrid->ShowVipTradeEffect(VipTradeMgr::vipTradeIsOpen);
    // From here on, lookups by grid id find the new farm.
    _mgr->AddToFarmGridDic(gridInfo->gridId, farmGrid);

    if (const auto placed = SceneNode(gridInfo->nodeName)) {
        // Destroyed at once, so that it is gone before the navigation mesh is refreshed further
        // down.
        if (const auto wasteland = placed->Child(NodeName::wastelandNode)) wasteland->DestroyNow();
        if (const auto sounds = placed->Child(NodeName::farmAudioSource)) {
            // Inactive sounds are included. On a rebuild, those already set up ignore the call, so
            // no source is doubled.
            for (const auto& audio : sounds->GetAllInChildren<Farm3DAudio>(true)) audio->InitFarmAudioSource();
        }
        const auto station = placed->Child(NodeName::BalanceStationNode);
        // Only an empty node gets a station, so building the farm again does not put a second one
        // on top of the first.
        if (station && station->ChildCount() == 0) {
            GOUtil::CreateGO(PrefabPath::BalanceCarStation, station, false);
            NavPathMgr::Instance().SetBalanceStationEnterPoint(gridInfo->gridId, station);
        }
    }

    // Both refreshes wait until the farm stands, the wasteland is gone and the station is in
    // place, since each of these changes where customers can walk.
    NavPathMgr::Instance().RefreshFarmGridEnterPoint(gridInfo->gridId);
    NavPathMgr::Instance().RefreshNavMesh(false);
    AddFarmClickBoxListener(info->farmId, farmGrid);
    Data::AddOpen(info);
    Data::UpdateSaleMin();
}

// Stops at whichever is fewer, the places or the count: with 3 places and 5 ids, 3 receptionists
// appear; with 3 places and 2 ids, 2 do. One that cannot be created leaves its place empty and the
// rest still come.
void FarmCtrl::SpawnWaiters(const FarmInfo& info, int count) {
    const auto farmGrid = _mgr->GetFarmGridById(info.gridId);
    if (!farmGrid) return;
    const auto& places = farmGrid->watierLst();
    for (int i = 0; i < places.Count() && i < count; ++i) {
        const auto waiter = CreateWaiter(places[i], info.cropType);
        if (!waiter) continue;
        _mgr->AddToWaiterGoDic(info.gridId, waiter);
        waiter->GetOrAdd<WaiterObj>();
    }
}

// Returns null for a missing place and for a crop type without a receptionist model, which leaves
// the model name empty.
Ref<Node> FarmCtrl::CreateWaiter(Ref<Node> place, CropType type) {
    std::string_view model;
    if (type == CropType::Graze) model = GameConst::grazeFarmWaiterModel;
    if (type == CropType::Plant) model = GameConst::plantFarmWaiterModel;
    if (model.empty() || !place) return nullptr;
    const auto waiter = GOUtil::CreateGO(PathUtil::GetFarmerPrefabPath(model), place, false);
    if (!waiter) return nullptr;
    waiter->SetLocalPosition({});
    std::string name = waiter->Name();
    // Searches from the start after each cut, so a name that ends in the mark twice loses both.
    for (auto at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark)) {
        name.erase(at, kCloneMark.size());
    }
    waiter->SetName(std::move(name));
    return waiter;
}

// Taps.

void FarmCtrl::AddFarmClickBoxListener(int farmId, Ref<FarmGrid> farmGrid) {
    if (!farmGrid) {
        // "The farm object is missing"
        Log::Error("农场游戏物体farmGrid为空！");
        return;
    }
    const auto clickBox = farmGrid->node->Child(NodeName::ClickBox);
    if (!clickBox) return;
    // The box lies on the farm itself, so a rebuilt farm needs this registration anew; CreateFarm
    // makes it each time.
    EventUtil::Instance().AddClickEvent(clickBox, {farmGrid, [this, farmId, farmGrid](const PointerEvent& tap) {
                                                       // Something standing in front gets the tap, and the
                                                       // farm must not open its page as well.
                                                       if (TapIsTakenAhead(tap.position)) return;
                                                       OnFarmClicked(farmId, farmGrid);
                                                   }});
}

void FarmCtrl::OnFarmClicked(int farmId, Ref<FarmGrid> farmGrid) {
    if (ObjMgr::isPower) return;
    UIGuide::ComeClickUpgrade();
    if (const auto main = IGame::GetUIMain()) main->BtnFarmUp(farmId, false);
    if (farmGrid) {
        const Ref<Node> farm = farmGrid->node;
        // A bounce of 0.2 seconds in all: up to 1.2 times the height in 0.1, then back to 1 in
        // another 0.1. The farm may be rebuilt in between, hence the check before the second half.
        Tween::ScaleY(farm, kBounceScale, kBounceSeconds).OnComplete([farm] {
            if (farm) Tween::ScaleY(farm, 1, kBounceSeconds);
        });
    }
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kOpenVolume);
    if (farmGrid && farmGrid->cameraFocusPoint()) {
        if (const auto camera = CameraActionMgr::Current()) {
            camera->FocusCameraOnTarget(farmGrid->cameraFocusPoint()->Position(), kFocusDelay, true);
        }
    }
    if (const auto main = IGame::GetUIMain()) main->BtnHidden();
}

void FarmCtrl::AddFarmManagementClickBoxListener() {
    // A scene without the office simply has no such tap.
    const auto office = SceneNode(NodeName::FarmManagementClickBox);
    if (!office) return;
    // Dropped before the new one is made, so that a repeated call leaves a single subscription and
    // one tap does not open the page twice.
    managementClick_.Cancel();
    managementClick_ = EventUtil::Instance().AddTapEvent(office, {this, &FarmCtrl::OnManagementClicked});
}

void FarmCtrl::OnManagementClicked() {
    if (ObjMgr::isPower || !UIGuide::UpgradeFarmCanClick()) return;
    AudioController::Instance().SoundPlay(AudioName::OpenUI, kOpenVolume);
    if (const auto main = IGame::GetUIMain()) main->BtnBuildInfo();
}

// Purchase and the trade boost.

void FarmCtrl::OnBuyFarmSuccess(int gridId) {
    // Built first, because the camera move below needs the focus point of the new farm's FarmGrid.
    OnCreateFarm(gridId);
    GameEvent::doCreateNewVending.Raise();
    if (const auto farmGrid = _mgr->GetFarmGridById(gridId); farmGrid && farmGrid->cameraFocusPoint()) {
        if (const auto camera = CameraActionMgr::Current()) {
            // Aims at the middle of the farm, unlike a tap, which goes to the focus point itself:
            // a point at (2, 0, 3) becomes (2.6, 0, 2.4).
            camera->FocusCameraOnTarget(farmGrid->cameraFocusPoint()->Position() + kFarmMiddle, kFocusDelay, false);
        }
    }
    if (const auto hub = ObjMgr::Current()) hub->UpdateUnlockObj();
    MainMenuUIEvent::refreshSaleSpeedUI.Raise();
    if (const auto game = IGame::Current()) game->ShowGoodGame();
}

void FarmCtrl::OnVipTradeStart() {
    ShowVipTradeEffects(true);
}

void FarmCtrl::OnVipTradeEnd() {
    ShowVipTradeEffects(false);
}

// Covers the farms that stand when the boost starts or ends. A bought farm may still have no
// FarmGrid, for instance one that InitFarm refused as belonging to another world, so each lookup
// is checked.
void FarmCtrl::ShowVipTradeEffects(bool isShow) {
    if (!_mgr) return;
    for (const auto& info : _mgr->GetFarmInfos()) {
        if (!info || !info->isBuy) continue;
        if (const auto farmGrid = _mgr->GetFarmGridById(info->gridId)) farmGrid->ShowVipTradeEffect(isShow);
    }
}

}  // namespace fm
