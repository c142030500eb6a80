/*
 * Turns three game events into work on a farm's plots. A refresh gives each plot its component and
 * registers the list with CropMgr, where sowing and harvest later look the plot up, so the refresh
 * has to come first. A harvest is split into items, each paired with a waiting customer if there
 * is one, and launched one after another. Launch hands the item to a flying icon, which completes
 * the trade on landing, or falls back to SellUnseen, which completes it after a delay of the same
 * length.
 */
#include "farm/crops/CropCtrl.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/crops/CropGridBase.h"
#include "farm/crops/CropMgr.h"
#include "farm/crops/FlyCropUIView.h"
#include "farm/crops/PlantGrid.h"
#include "farm/customers/Customer.h"
#include "farm/customers/CustomerMgr.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/pens/GrazeGrid.h"
#include "farm/workers/FarmerMgr.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/util/TweenUtil.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/UpgradeOutput.h"
#include "state/config/records/FarmLevelConfigs.h"
#include "traffic/paths/IdlePoint.h"

namespace fm {
namespace {

constexpr float kIconInterval = 0.2f;
constexpr float kIconScale = 0.075f;
/// The icon lands this far below the front of the line.
constexpr Vec3 kLandingDrop{0, 0.1f, 0};
/// How long an icon flies; a sale without an icon to show waits as long.
constexpr float kFlightSeconds = 1.7f;
constexpr float kFarmSoundVolume = 0.5f;

/// What the plot yields at the farm's output level. Only the first five plots yield anything.
int ItemCount(int gridId, int cropGridId) {
    // A farm without a stored level counts as level 0. A row outside the table yields nothing, so
    // the harvest then launches no items and takes no customers.
    const auto level = IGame::outputLv.Find(gridId);
    const int row = IGame::OutputRow(gridId, level ? *level : 0);
    if (row < 0 || row >= UpgradeOutput::kRows) return 0;
    switch (cropGridId) {
        case 0: return UpgradeOutput::Farmer1[row];
        case 1: return UpgradeOutput::Farmer2[row];
        case 2: return UpgradeOutput::Farmer3[row];
        case 3: return UpgradeOutput::Farmer4[row];
        case 4: return UpgradeOutput::Farmer5[row];
        default: return 0;
    }
}

/// The front of the farm's line, where the produce lands.
std::optional<Vec3> FrontOfLine(int gridId) {
    const auto points = IdlePoint::idlePoint.Find(gridId);
    if (!points || points->empty()) return std::nullopt;
    return points->front();
}

/// Completes a sale that has nothing to show, once as much time has passed as a flight takes.
void SellUnseen(Owner owner, Ref<Customer> customer) {
    if (!customer) return;
    // The visit number is noted now and compared after the delay. A customer object that has
    // started another visit by then carries a different number and is not traded with.
    const int visit = customer->customerSceneId;
    TweenUtil::Delay(owner, kFlightSeconds, [customer, visit] {
        if (customer && customer->customerSceneId == visit) customer->DoTradeNew();
    });
}

/// One item of a harvest, from the plot to the front of the line.
struct Delivery {
    int gridId = 0;
    // Index of the item within its harvest. It sets the launch delay and the icon's sort order,
    // and the item with 0 is the one that brings the money effect on landing.
    int order = 0;
    std::string icon;
    Vec3 from{};
    // Empty when the farm has no stand points; Launch then sells the item unseen.
    std::optional<Vec3> to;
    Ref<Customer> customer;
};

void Launch(const Delivery& item, Owner owner) {
    const Ref<BubbleMgr> bubbles = BubbleMgr::Current();
    // An icon is requested only when there is a manager, a landing place and an icon name. If one
    // is lacking, or no view comes back, the customer is still served through SellUnseen.
    const Ref<FlyCropUIView> view = bubbles && item.to && !item.icon.empty() ? bubbles->ShowCropFly() : nullptr;
    if (!view) {
        SellUnseen(owner, item.customer);
        return;
    }
    // Position, rotation and scale are set before SetInfo, because SetInfo activates the node and
    // starts its tweens from the state it finds.
    view->node->SetPosition(item.from);
    if (const Ref<Camera> camera = Camera::Main()) view->node->SetRotation(camera->node->Rotation());
    view->node->SetLocalScale(kIconScale);
    // A view exists only if item.to held a value, so it can be dereferenced here. A front point at
    // height 1 gives a landing height of 0.9.
    view->SetInfo(item.icon, *item.to - kLandingDrop, item.order, item.gridId, item.customer);
    if (const Ref<AudioMgr> audio = AudioMgr::Current()) audio->Play("Crop_Create", view->node->Position());
}

}  // namespace

void CropCtrl::Init() {
    _mgr = &CropMgr::Instance();
    GameEvent::doRefreshCropGrid.Add(this, &CropCtrl::RefreshCropGrid);
    GameEvent::onSow.Add(this, &CropCtrl::OnSow);
    GameEvent::onHarvest.Add(this, &CropCtrl::OnHarvest);
}

// Removes exactly the handlers that Init added. Keep the two lists matched, or a handler stays
// registered after the game closes and runs twice once Init is called again.
void CropCtrl::OnCloseGame() {
    CropMgr::Instance().OnCloseGame();
    GameEvent::doRefreshCropGrid.Remove(this, &CropCtrl::RefreshCropGrid);
    GameEvent::onSow.Remove(this, &CropCtrl::OnSow);
    GameEvent::onHarvest.Remove(this, &CropCtrl::OnHarvest);
}

void CropCtrl::RefreshCropGrid(int gridId) {
    FarmGridMgr& farms = FarmGridMgr::Instance();
    const Ref<FarmGrid> farm = farms.GetFarmGridById(gridId);
    const Ref<FarmInfo> info = farms.GetFarmInfoByGridId(gridId);
    if (!farm || !info) return;
    const float productTime = Data::GetFarmProductTime(gridId);
    const double output = info->output;
    const CropInfo crop = CropMgr::Instance().GetCropInfoByCropId(info->outputCropId);

    List<Ref<CropGridBase>> grids;
    const Ref<Node> content = farm->node->Child("cropContent");
    const List<Ref<Node>> plots = content ? content->Children() : List<Ref<Node>>{};
    // The position among the children of "cropContent" becomes the plot id, which also picks the
    // output column in ItemCount. Reordering the children therefore changes what each plot yields.
    for (int i = 0; i < plots.Count(); ++i) {
        const Ref<Node>& plot = plots[i];
        if (info->cropType == CropType::Plant) {
            // GetOrAdd keeps a component that is already there, so refreshing the same farm object
            // updates its plots instead of stacking a second component on them.
            const Ref<PlantGrid> grid = plot->GetOrAdd<PlantGrid>();
            grid->SetCropInfo(gridId, i, crop);
            grid->SetProductTimeAndOuput(productTime, output);
            grids.push_back(grid);
        } else {
            // Any crop type other than Plant is set up as a pen. InitCrop comes last, when the
            // crop, the ids and the times are in place.
            const Ref<GrazeGrid> grid = plot->GetOrAdd<GrazeGrid>();
            grid->SetCropInfo(crop);
            grid->SetGridIdAndCropGridId(gridId, i);
            grid->SetProductTimeAndOuput(productTime, output);
            grid->InitCrop();
            grids.push_back(grid);
        }
    }
    // Without plots the list is empty; CropMgr then logs it and keeps whatever it held for this
    // farm.
    CropMgr::Instance().AddToCropGridTransDic(gridId, grids);
}

void CropCtrl::OnSow(int gridId, int cropGridId) {
    // Searches the dictionary directly, so an unknown farm or plot is passed over without the
    // error that GetCropGridById would log.
    const auto grids = CropMgr::Instance().GetGridDic().Find(gridId);
    if (!grids || !grids->HasIndex(cropGridId)) return;
    if (const Ref<CropGridBase> grid = (*grids)[cropGridId]) grid->OnSow();
}

void CropCtrl::OnHarvest(int gridId, int cropGridId) {
    FarmGridMgr& farms = FarmGridMgr::Instance();
    const Ref<CropGridBase> grid = CropMgr::Instance().GetCropGridById(gridId, cropGridId);
    if (!grid || !farms.GetFarmGridById(gridId)) return;

    const Ref<FarmInfo> info = farms.GetFarmInfoByFarmId(gridId);
    // Without a price grade the icon name stays empty, which sends every item of this harvest down
    // the unseen path.
    const auto grade = info ? farms.GetPriceGradeConfig(gridId, info->priceGrade) : nullptr;
    const std::optional<Vec3> front = FrontOfLine(gridId);
    if (!front) Log::Error("Farm {} has no stand points; its produce is sold unseen", gridId);

    // The icons and their launches outlive the farm object, which a level-up may rebuild meanwhile.
    const Ref<BubbleMgr> bubbles = BubbleMgr::Current();
    const Owner owner = bubbles ? Owner(bubbles) : Owner(this);
    const int count = ItemCount(gridId, cropGridId);
    // Customers are taken in this loop, not at launch, so a later harvest cannot claim the same
    // ones while icons wait. Three items start at 0, 0.2 and 0.4 s, and the last lands at 0.4 +
    // 1.7 = 2.1 s.
    for (int i = 0; i < count; ++i) {
        Delivery item{gridId,
                      i,
                      grade ? grade->icon : std::string(),
                      grid->node->Position(),
                      front,
                      CustomerMgr::Instance().RemoveWaitting(gridId)};
        // Set before any delay, so the customer is already marked while its icon has yet to start.
        // An item may have no customer; its icon flies all the same.
        if (item.customer) item.customer->isBeingServed = true;
        if (i == 0) {
            Launch(item, owner);
        } else {
            // The item is captured by value, since the loop's own copy is gone by the time the
            // delay ends.
            TweenUtil::Delay(owner, static_cast<float>(i) * kIconInterval, [item, owner] { Launch(item, owner); });
        }
    }
    FarmerMgr::Instance().UpdateFarmerWorking(gridId);
    if (gridId == 0) AudioController::Instance().SoundPlay(AudioName::Farm_0, kFarmSoundVolume);
}

}  // namespace fm
