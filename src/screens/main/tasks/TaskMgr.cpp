/*
 * Walks a fixed chain of tasks whose rows lie in the parallel columns of `MainTask`, with
 * `currentTask` as the shared index. Reports come in through `Get`, which makes the row claimable
 * once its need is met; `CompleteCur` steps to the next row, and `InitState` feeds `Get` with what
 * that row's target already has. The texts, the progress and the jump to the target only read this
 * state. An index at or past the table's end means the chain is complete, so methods that read a
 * column check `CompeleAll` first.
 */
#include "screens/main/tasks/TaskMgr.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "farm/farms/FarmGrid.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/VoUIPage.h"
#include "scene/building/SceneObjMgr.h"
#include "scene/camera/CameraActionMgr.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "screens/main/rebirth/RebirthUIEvent.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/MainTask.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

/// The texts of the task list's button.
constexpr const char* kCollectText = "218";
constexpr const char* kRaiseText = "175";
constexpr const char* kBuildText = "16";
constexpr const char* kMoveText = "71";
/// The building spot's marker stands off the spot itself.
constexpr Vec3 kBuildSpotOffset{0.21f, 0, -0.3f};
constexpr int kPercent = 100;

std::string FarmName(int farmId) {
    return ILocal::GetById(Data::GetFarmName(farmId));
}

/// The world of a level, from 1.
std::string WorldName(int level) {
    // Levels count from 1 and rows from 0, so level 2 reads row 1. A level outside the table gives
    // an empty name.
    const auto& worlds = GameDataManager::Instance().GetAllRebirthConfigs();
    return worlds.HasIndex(level - 1) ? ILocal::GetById(worlds[level - 1].nameId) : std::string();
}

// A farm without info counts as level 0, which shows as no progress.
int PriceLevel(int farmId) {
    const Ref<FarmInfo> farm = Data::GetFarmInfo(farmId);
    return farm ? farm->priceLv : 0;
}

double Coins() {
    return PlayerMgr::Instance().GetItemNum(Item::Coin);
}

}  // namespace

TaskMgr::TaskMgr() {
    Load();
}

// Repairs values that make no sense, but only in memory; the preferences keep the old ones until
// the next `Save`. An index past the table's end is left alone, because it stands for a finished
// chain.
void TaskMgr::Load() {
    currentTask = Preferences::GetInt(kCurrentKey, 0);
    currentState = Preferences::GetInt(kStateKey, kInProgress);
    currentHave = Preferences::GetInt(kHaveKey, 0);
    if (currentTask < 0) {
        Log::Error("The stored main task {} ({}) lies before the chain; it starts again from the first", currentTask,
                   kCurrentKey);
        currentTask = 0;
        currentState = kInProgress;
        currentHave = 0;
    }
    if (currentState != kInProgress && currentState != kClaimable) {
        Log::Error("The stored state {} of the main task ({}) is none; the task is in progress", currentState,
                   kStateKey);
        currentState = kInProgress;
    }
    // Progress only grows from nothing, and is counted again by the next report.
    if (currentHave < 0) {
        Log::Error("The stored progress {} of the main task ({}) is below nothing; it counts from 0", currentHave,
                   kHaveKey);
        currentHave = 0;
    }
}

void TaskMgr::Save() const {
    Preferences::SetInt(kCurrentKey, currentTask);
    Preferences::SetInt(kStateKey, currentState);
    Preferences::SetInt(kHaveKey, currentHave);
}

bool TaskMgr::CompeleAll() const {
    // The comparison is not a plain equality, so a stored index beyond the table also counts as
    // complete and no column is read out of range.
    return currentTask >= MainTask::kRows;
}

bool TaskMgr::CanGetCur() const {
    return !CompeleAll() && currentState == kClaimable;
}

void TaskMgr::Get(int taskType, int buildId, int num) {
    if (CompeleAll()) return;
    const int c = currentTask;
    // Both the kind and the building must match the current row, so callers may report freely
    // without knowing which task is on.
    if (taskType != MainTask::type[c] || buildId != MainTask::buildId[c]) return;
    // A met task takes no more reports until it is claimed. Otherwise a later, lower value, such
    // as the price level of a farm that is gone, would pull its progress down again.
    if (currentHave >= MainTask::need[c] && currentState != kInProgress) return;
    const bool counted = taskType == MainTask::kCounted;
    // Counted tasks add the report to what they have, the others replace it. With 3 of 5 done, a
    // report of 4 gives 7 for a counted task, capped to 5 below, and 4 for a price level.
    currentHave = counted ? currentHave + num : num;
    if (currentHave >= MainTask::need[c]) {
        currentState = kClaimable;
        currentHave = MainTask::need[c];
        Save();
        UpdateTaskMain();
    }
    RedrawTip();
}

// Does not test `CanGetCur` itself, so it is to be called only for a task that can be claimed.
void TaskMgr::CompleteCur() {
    if (CompeleAll()) return;
    // State and progress are cleared before `InitState` reports for the new row; a counted total
    // or a claimable state left from the old row would otherwise spill into it.
    currentState = kInProgress;
    currentHave = 0;
    currentTask += 1;
    InitState();
    // Saved after `InitState`, so that a head start on the new task is stored too.
    Save();
    UpdateTaskMain();
    // The index has already moved on, so claiming the first task sends 1.
    KelAnalystic::Analystic("maintask_new", {{"task_id", std::to_string(currentTask)}});
}

// Goes through `Get` so that a target met beforehand follows the same rules as a fresh report and
// becomes claimable at once. Counted tasks have no standing value to read and begin at 0.
void TaskMgr::InitState() {
    if (CompeleAll()) return;
    const int c = currentTask;
    const int farmId = MainTask::buildId[c];
    switch (MainTask::type[c]) {
        // The row's own building is passed back only to satisfy the match in `Get`; the value that
        // counts is the current world.
        case MainTask::kWorld: Get(MainTask::kWorld, farmId, IGame::worldIdCur); break;
        case MainTask::kBuild: {
            const Ref<SceneObjMgr> sites = SceneObjMgr::Current();
            // A farm still being built counts as well as an open one.
            if (Data::openList.Contains(farmId) || (sites && sites->isBuilding(farmId)))
                Get(MainTask::kBuild, farmId, 1);
            break;
        }
        case MainTask::kPriceLevel:
            if (Data::openList.Contains(farmId)) Get(MainTask::kPriceLevel, farmId, PriceLevel(farmId));
            break;
        default: break;
    }
}

std::string TaskMgr::GetDesCur() const {
    if (CompeleAll()) return {};
    const int c = currentTask;
    const std::string format(MainTask::des[c]);
    switch (MainTask::type[c]) {
        case MainTask::kPriceLevel:
            return ILocal::GetById(format, {FarmName(MainTask::buildId[c]), std::to_string(MainTask::need[c])});
        case MainTask::kBuild: return ILocal::GetById(format, {FarmName(MainTask::buildId[c])});
        // For a world task `need` is the world's level, so it is turned into a name and not
        // printed as a number.
        case MainTask::kWorld: return ILocal::GetById(format, {WorldName(MainTask::need[c])});
        default: return {};
    }
}

std::string TaskMgr::ShowDes() const {
    if (CompeleAll()) return {};
    const int c = currentTask;
    // This column holds the text id as a number, unlike `des`, so it is converted before the
    // lookup.
    const std::string format = std::to_string(MainTask::destip[c]);
    switch (MainTask::type[c]) {
        case MainTask::kPriceLevel:
            return ILocal::GetById(format, {FarmName(MainTask::buildId[c]), std::to_string(MainTask::need[c])});
        case MainTask::kBuild: return ILocal::GetById(format, {FarmName(MainTask::buildId[c])});
        case MainTask::kWorld: return ILocal::GetById(format, {WorldName(MainTask::need[c])});
        default: return {};
    }
}

float TaskMgr::GetProgress() const {
    if (CompeleAll()) return 0;
    // A claimable task answers before any live value is read: coins may have been spent on the
    // very farm or world that met it, and the ratio would drop.
    if (CanGetCur()) return 1;
    const int c = currentTask;
    const int farmId = MainTask::buildId[c];
    // A need or price of zero gives 0 instead of a division by zero.
    const auto ratio = [](double have, double need) { return need > 0 ? static_cast<float>(have / need) : 0.0f; };
    switch (MainTask::type[c]) {
        case MainTask::kPriceLevel: return ratio(PriceLevel(farmId), MainTask::need[c]);
        // Building and moving are measured by the balance against the price, not by `currentHave`:
        // 750 coins towards a price of 1000 give 0.75.
        case MainTask::kBuild: return ratio(Coins(), Data::GetFarmPrice(farmId));
        case MainTask::kCounted: return ratio(currentHave, MainTask::need[c]);
        case MainTask::kWorld: return ratio(Coins(), Data::NextWorldPrice());
        default: return 0;
    }
}

std::string TaskMgr::GetProgressDes() const {
    if (CompeleAll()) return {};
    const int c = currentTask;
    const int type = MainTask::type[c];
    switch (type) {
        case MainTask::kBuild:
        case MainTask::kWorld: {
            // Once met, the price no longer matters, so the task counts as one of one.
            if (CanGetCur()) return "1/1";
            const double price =
                type == MainTask::kBuild ? Data::GetFarmPrice(MainTask::buildId[c]) : Data::NextWorldPrice();
            return UnitUtils::ConvertToUnit(Coins(), 2) + " / " + UnitUtils::ConvertToUnit(price, 2);
        }
        case MainTask::kCounted: return std::to_string(currentHave) + "/" + std::to_string(MainTask::need[c]);
        case MainTask::kPriceLevel: {
            // A claimed level is kept: the farm may have gone with the world that met it.
            const int level = CanGetCur() ? MainTask::need[c] : PriceLevel(MainTask::buildId[c]);
            return std::to_string(level) + "/" + std::to_string(MainTask::need[c]);
        }
        default: return {};
    }
}

std::string TaskMgr::GetBuyDes() const {
    if (CompeleAll()) return {};
    if (CanGetCur()) return kCollectText;
    switch (MainTask::type[currentTask]) {
        case MainTask::kPriceLevel:
        case MainTask::kCounted: return kRaiseText;
        case MainTask::kBuild: return kBuildText;
        case MainTask::kWorld: return kMoveText;
        default: return {};
    }
}

bool TaskMgr::ShowTip() const {
    if (CompeleAll() || CanGetCur()) return false;
    // The threshold is stored in percent: with a condition of 80, the tip appears from a progress
    // of 0.8. A condition of 0 shows it from the start.
    return GetProgress() >= static_cast<float>(MainTask::condition[currentTask]) / kPercent;
}

int TaskMgr::GetRewardNumCur() const {
    return CompeleAll() ? 0 : MainTask::rewardNum[currentTask];
}

int TaskMgr::getAwardType() const {
    return CompeleAll() ? 0 : MainTask::rewardType[currentTask];
}

// Only moves the view or opens a window; the chain itself stays as it is. Without a camera the
// focusing is skipped, while the windows still open.
void TaskMgr::GetAction() const {
    if (CompeleAll()) return;
    const int c = currentTask;
    const int farmId = MainTask::buildId[c];
    const Ref<CameraActionMgr> camera = CameraActionMgr::Current();
    switch (MainTask::type[c]) {
        case MainTask::kWorld: RebirthUIEvent::showRebirthUI.Raise(); break;
        case MainTask::kBuild:
            if (camera && ObjMgr::unlockPos.HasIndex(farmId)) {
                camera->FocusCameraOnTarget(ObjMgr::unlockPos[farmId] + kBuildSpotOffset, 0, false);
            }
            break;
        case MainTask::kPriceLevel: {
            // A farm that is not open yet is left alone: neither the camera nor the farm window is
            // called for it.
            if (!Data::openList.Contains(farmId)) break;
            if (const Ref<FarmGrid> grid = FarmGridMgr::Instance().GetFarmGridById(farmId); grid && camera) {
                if (const Ref<Node> focus = grid->cameraFocusPoint())
                    camera->FocusCameraOnTarget(focus->Position(), 0, false);
            }
            if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
                main->BtnFarmUp(farmId, !UIGuide::isGuide);
                main->BtnHidden();
            }
            break;
        }
        default: break;
    }
}

void TaskMgr::UpdateMainTaskTip() const {
    // Once the chain is complete there is no current row to read.
    if (CompeleAll()) return;
    const int type = MainTask::type[currentTask];
    if (type == MainTask::kBuild || type == MainTask::kWorld) RedrawTip();
}

// Does nothing unless the menu page exists and is active.
void TaskMgr::UpdateTaskMain() const {
    const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>();
    if (menu && menu->isActive()) menu->UpdateTaskState();
}

void TaskMgr::RedrawTip() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->UpdateTaskTipProgress();
}

}  // namespace fm
