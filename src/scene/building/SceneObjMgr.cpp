/*
 * Keeps the construction sites in three parallel lists, farmId, times and buildObjs, where one
 * index means the same site in each. CreateBuild adds an entry and stores it, CountDownSites marks
 * it over once its time is used up, and Complete opens the farm and removes the entry. Load makes
 * the sites again from the stored keys, which hold a flag and a time for each farm id. The object
 * outlives the worlds while its models do not, so an entry can hold an empty reference and is
 * tested before use.
 */
#include "scene/building/SceneObjMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubblePlace.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemBuild.h"
#include "scene/building/ItemBuildUI.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/management/FarmManagementEvent.h"
#include "screens/farm/management/FarmManagementPanel.h"
#include "screens/farm/upgrade/FarmGeneralizePanel.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr const char* kBuildingKey = "Game_FarmBuilding_";
constexpr const char* kBuildingTimeKey = "Game_FarmBuildingTime_";
constexpr float kLeastStoredSeconds = 1;
constexpr float kCameraDelay = 0.2f;
constexpr float kBuildVolume = 0.5f;
constexpr int kUnitDecimals = 2;

/// The attribution tokens of the first farms bought in the first three worlds: world w, farm f at [w - 1][f - 1].
constexpr int kTokenWorlds = 3;
constexpr int kTokenFarms = 5;
constexpr const char* kOpenTokens[kTokenWorlds][kTokenFarms] = {
    {"n4dbsy", "e5kjdb", "", "", ""},
    {"q2zgpo", "k3xotu", "n7jzxo", "e2ctjr", ""},
    {"d4slhv", "i2nfwe", "q8jxbm", "t6uzpc", "m9vcdk"},
};

std::string Key(const char* prefix, int farmId) {
    return prefix + std::to_string(farmId);
}

/// Whole minutes and seconds, two digits each.
std::string MinutesAndSeconds(float seconds) {
    // Minutes are not split into hours: 125.9 s gives "02:05" and 3600 s gives "60:00".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

/// What a site's label is shown under: the main screen's layer for them, else the bubbles' root, else the UI root.
Ref<Node> LabelParent() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && main->rootBuilding) return main->rootBuilding;
    if (const Ref<Node> bubbles = IGame::GetRootBubble()) return bubbles;
    const Ref<Canvas> root = SceneObjMgr::GetRoot();
    return root ? root->node : nullptr;
}

// The table is indexed directly, so the range test must come first: world 3, farm 5 reads [2][4],
// while farm 6 or world 4 sends the analytics event alone.
void ReportOpening(int farmId) {
    if (IGame::worldIdCur >= 1 && IGame::worldIdCur <= kTokenWorlds && farmId >= 1 && farmId <= kTokenFarms) {
        const std::string token = kOpenTokens[IGame::worldIdCur - 1][farmId - 1];
        if (!token.empty()) KelAnalystic::EventAdjust(token, "", "", "");
    }
    KelAnalystic::Analystic("farm_open_new", SceneObjMgr::FarmEventProperties(farmId));
}

}  // namespace

void SceneObjMgr::StoreProgress() {
    PlayerMgr::Instance().SaveData();
    FarmGridMgr::Instance().SaveData();
    ParkingLotMgr::Instance().SaveData();
    GateMgr::Instance().SaveData();
}

// The values are read at the moment of the call, so a caller that wants the coins as they were
// before a payment must call this first. Without a farm before this one, its level is given as 0.
OrderedMap<std::string, std::string> SceneObjMgr::FarmEventProperties(int id) {
    const Ref<FarmInfo> before = Data::GetFarmInfo(id - 1);
    return {{"farm_name", Data::GetFarmEventName(id)},
            {"birth_lev", std::to_string(IGame::worldIdCur)},
            {"online_day_num", std::to_string(IGame::daysLogin)},
            {"money_left", UnitUtils::ConvertToUnit(PlayerMgr::Instance().GetItemNum(Item::Coin), kUnitDecimals)},
            {"sale_speed", UnitUtils::ConvertToUnit(Data::saleMin, kUnitDecimals)},
            {"farm_last_lev", std::to_string(before ? before->priceLv : 0)}};
}

void SceneObjMgr::Describe(Schema& schema) {
    schema.OptionalField("itemBuild", &SceneObjMgr::itemBuild);
    schema.Field("itemBuildUI", &SceneObjMgr::itemBuildUI);
    schema.Field("itemObj", &SceneObjMgr::itemObj);
    schema.OptionalField("effectClick", &SceneObjMgr::effectClick);
    schema.OptionalField("farmGuideVfx", &SceneObjMgr::farmGuideVfx);
}

void SceneObjMgr::OnCreate() {
    SceneSingleton::OnCreate();
    node->KeepAcrossLoads();
    // The tip shows once the timer passes 0, so starting below it makes the first tip wait: an
    // interval of 30 starts the timer at -30.
    guideTm = -static_cast<float>(ValueClass::farm_canUp_check_interval[0]);
    if (farmGuideVfx) farmGuideVfx->SetActive(false);
}

void SceneObjMgr::OnStart() {
    const auto& farms = GameDataManager::Instance().GetAllFarmBaseConfigs();
    // The list is static and starts with default times, so it is emptied before the table's rows
    // go in. It is read by farm id, so row i of the table must belong to farm i.
    buildTime.clear();
    for (const auto& row : farms) buildTime.push_back(row.farmtime);
}

// Where things show on the UI.

Ref<Canvas> SceneObjMgr::GetRoot() {
    static Ref<Canvas> rootCanvas;
    if (!rootCanvas) {
        const Ref<Node> root = Node::Find("UIRoot");
        rootCanvas = root ? root->Get<Canvas>() : nullptr;
    }
    return rootCanvas;
}

Vec3 SceneObjMgr::WorldToUiPosition(Vec3 worldPosition) {
    const Ref<Canvas> root = GetRoot();
    // Without a root the answer is the origin, which a caller cannot tell from a point that really
    // lies there.
    if (!root) return {};
    return {root->WorldToCanvas(worldPosition), 0};
}

// The sites.

void SceneObjMgr::Load() {
    // Sites whose models went with an earlier world are made again from what is stored, not taken as standing.
    for (int i = buildObjs.Count() - 1; i >= 0; --i) {
        // Runs from the end because RemoveSite shifts the later entries down: removing entry 1 of
        // 3 moves entry 2 to place 1, and entry 2 has been seen already. The stored flag stays
        // set, so the loop below makes the site again.
        if (!buildObjs[i]) RemoveSite(i);
    }
    for (int id = 0; id < IGame::farmCount; ++id) {
        if (ISave::GetInt(Key(kBuildingKey, id)) != 1) continue;
        const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(id);
        if (!farm || farm->isBuy || !FarmGridMgr::Instance().CheckIsCurWorldFarm(id)) {
            Log::Error(
                "The stored building site {} is of a farm that is open already or not of this world; it is passed over",
                id);
            // Clears the flag, so that the next load does not meet the same entry again.
            ResetBuilding(id);
            continue;
        }
        const float stored = buildTime.HasIndex(id) ? buildTime[id] : 0;
        CreateBuild(id, ISave::GetFloat(Key(kBuildingTimeKey, id), stored));
    }
}

void SceneObjMgr::CreateBuild(int farmId, float /*time*/) {
    // Both tests come before anything is made or stored, so a refused call leaves no trace. Load
    // relies on the first one to pass over sites that still stand.
    if (isBuilding(farmId)) return;
    if (!itemObj.HasIndex(farmId - 1) || !itemObj[farmId - 1]) {
        Log::Error("There is no site model for farm {}", farmId);
        return;
    }
    const Ref<Node> plots = BuildPos();

    const Ref<Node> label = itemBuildUI.Instantiate(LabelParent());
    label->SetLocalScale(1);
    const Ref<ItemBuildUI> labelView = label->GetOrAdd<ItemBuildUI>();
    if (labelView->complete) labelView->complete->SetActive(false);

    const Ref<Node> model = itemObj[farmId - 1].Instantiate();
    const Ref<ItemBuild> site = model->GetOrAdd<ItemBuild>();
    site->itemBuildUI = labelView;
    site->farmId = farmId;
    labelView->farmId = farmId;
    // The three lists must grow together, as SiteIndex gives one index for all of them.
    buildObjs.push_back(site);
    // The parameter hides the member list of the same name, hence the explicit this.
    this->farmId.push_back(farmId);
    // With 0 s left, the next CountDownSites takes the time below 0 and marks the site over.
    times.push_back(0);
    SetBuilding(farmId, 0);

    if (const Ref<Node> wasteland = Node::Find(GetWastelName(farmId))) wasteland->Destroy();
    if (const Ref<FarmGeneralizePanel> page = VoUIPage::GetPage<FarmGeneralizePanel>()) page->Hide();
    if (const Ref<FarmManagementPanel> page = VoUIPage::GetPage<FarmManagementPanel>()) page->Hide();
    // The camera moves by itself only to a farm without a build time; for one with 20 s in the
    // table it stays where it is.
    if (!buildTime.HasIndex(farmId) || buildTime[farmId] <= 0) CameraToFarm(farmId);
    if (plots) PlaceLabel(labelView, farmId);
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->UpdateUnlockObj();
}

// Does not ask whether the site is over: a tap on the scene tests that before it calls.
void SceneObjMgr::Complete(int id) {
    const int index = SiteIndex(id);
    if (index < 0) return;
    if (const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(id)) {
        // The event carries the farm's grid id, which is a different field from the farm id used
        // for the sites.
        FarmManagementEvent::onBuyFarmSuccess.Raise(farm->gridId);
        const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farm->gridId);
        if (grid && grid->cameraFocusPoint()) UIFarmUp::ShowBuildEffect(grid->cameraFocusPoint()->Position(), true);
        AudioController::Instance().SoundPlay(AudioName::BuildNewFarm, kBuildVolume);
        // The stored flag goes before the entry and the progress is stored last. If a flag is left
        // behind for a bought farm, Load drops it.
        ResetBuilding(id);
        RemoveSite(index);
        StoreProgress();
    }
    UIGuide::GuideFanqie();
    UIGuide::ComeUpgradeFarm4();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->UpdateBagRed();
    Data::UpdateCommonEnough();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->InitManagerFarm();
    ReportOpening(id);
}

// The index must be a valid one. The label is reached through the site, so it is destroyed first;
// a site whose model is gone only loses its entries. Afterwards the later sites have moved down by
// one, so indexes found earlier no longer hold.
void SceneObjMgr::RemoveSite(int index) {
    if (const Ref<ItemBuild> site = buildObjs[index]) {
        if (site->itemBuildUI) site->itemBuildUI->node->DestroyNow();
        site->node->DestroyNow();
    }
    buildObjs.erase(buildObjs.begin() + index);
    farmId.erase(farmId.begin() + index);
    times.erase(times.begin() + index);
}

void SceneObjMgr::ChangeLand() {
    // The flags are cleared while the list still holds the ids. Unlike the clean-up in Load, this
    // makes the sites gone for good.
    for (const int id : farmId) ResetBuilding(id);
    farmId.clear();
    times.clear();
    for (const Ref<ItemBuild>& site : buildObjs) {
        if (!site) continue;
        if (site->itemBuildUI) site->itemBuildUI->node->DestroyNow();
        site->node->DestroyNow();
    }
    buildObjs.clear();
}

// With sites for farms 3 and 5, farm 5 gives 1 and farm 4 gives -1.
int SceneObjMgr::SiteIndex(int id) const {
    const auto found = std::ranges::find(farmId, id);
    return found == farmId.end() ? -1 : static_cast<int>(found - farmId.begin());
}

bool SceneObjMgr::isBuilding(int id) const {
    return SiteIndex(id) >= 0;
}

bool SceneObjMgr::isOver(int id) const {
    const int index = SiteIndex(id);
    // A site whose model is gone counts as not over.
    return index >= 0 && buildObjs[index] && buildObjs[index]->over;
}

void SceneObjMgr::CameraToFarm(int id) {
    const Ref<Node> plots = BuildPos();
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    // The farm id is used directly as the child index, so it is checked against the number of
    // plots.
    if (!plots || !camera || id < 0 || id >= plots->ChildCount()) return;
    camera->FocusCameraOnTarget(plots->Child(id)->Position(), kCameraDelay, false);
}

Ref<Node> SceneObjMgr::BuildPos() {
    // The reference is empty once its world is gone, and the anchors are then taken from the hub
    // of the world now running.
    if (!buildPos) {
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) buildPos = hub->buildPos;
    }
    return buildPos;
}

void SceneObjMgr::SetBuilding(int id, float time) {
    ISave::SetInt(Key(kBuildingKey, id), 1);
    // Finished sites have times below 0; -3 is stored as 1.
    ISave::SetFloat(Key(kBuildingTimeKey, id), std::max(time, kLeastStoredSeconds));
}

void SceneObjMgr::ResetBuilding(int id) {
    ISave::SetInt(Key(kBuildingKey, id), 0);
    ISave::SetFloat(Key(kBuildingTimeKey, id), 0);
}

std::string SceneObjMgr::GetWastelName(int id) {
    // The build number runs two ahead of the farm id: farm 3 of world 2 gives
    // "MainMap_2_1/build_5/wastelandNode".
    return fmt::format("MainMap_{}_1/build_{}/wastelandNode", IGame::worldIdCur, id + 2);
}

void SceneObjMgr::StoreSites() const {
    for (int i = 0; i < farmId.Count(); ++i) SetBuilding(farmId[i], times[i]);
}

void SceneObjMgr::OnPause(bool paused) {
    if (paused) StoreSites();
}

void SceneObjMgr::OnQuit() {
    StoreSites();
}

// Each frame.

void SceneObjMgr::OnUpdate() {
    // The countdown runs before the taps, so a site that finishes in this frame can be opened by a
    // tap in the same frame.
    CountDownSites();
    UpdateUpgradeTip();
    RouteTaps();
}

void SceneObjMgr::CountDownSites() {
    for (int i = 0; i < farmId.Count(); ++i) {
        // Finished sites are counted down too, so their times go on falling below 0.
        times[i] -= Time::Delta();
        const Ref<ItemBuild> site = buildObjs[i];
        const Ref<ItemBuildUI> label = site ? site->itemBuildUI : nullptr;
        if (times[i] > 0) {
            if (!label) continue;
            if (label->time) label->time->SetContent(MinutesAndSeconds(times[i]));
            const float full = buildTime.HasIndex(farmId[i]) ? buildTime[farmId[i]] : 0;
            // The bar shows the share of time left and so runs empty: 30 s of 120 gives 0.25. The
            // test on full avoids a division by zero.
            if (label->progress) label->progress->fillAmount = full > 0 ? times[i] / full : 0;
            continue;
        }
        if (!site || site->over) continue;
        // Set before the label is looked at, so that a site without a label can still be opened.
        // The test above lets this happen once for each site.
        site->over = true;
        if (!label) continue;
        if (label->complete) label->complete->SetActive(true);
        if (label->progressBg) label->progressBg->SetActive(false);
    }
}

// The labels lie on the UI and the plots in the world, so each label is placed anew every frame to
// stay over its plot while the view moves.
void SceneObjMgr::OnLateUpdate() {
    for (int i = 0; i < buildObjs.Count(); ++i) {
        if (buildObjs[i] && buildObjs[i]->itemBuildUI) PlaceLabel(buildObjs[i]->itemBuildUI, farmId[i]);
    }
}

void SceneObjMgr::PlaceLabel(Ref<ItemBuildUI> label, int id) {
    const Ref<Node> plots = BuildPos();
    if (!plots || id < 0 || id >= plots->ChildCount()) return;
    // When BubblePlace gives no place, the label keeps its last position.
    if (const auto place = BubblePlace(*label->node, plots->Child(id)->Position()))
        label->node->SetLocalPosition(*place);
}

}  // namespace fm
