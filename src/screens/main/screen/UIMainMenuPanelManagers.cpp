// The main screen's free manager: the offer that comes after a while of play, a few times a day, with its clock on
// its button; and the unlock of manager training.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/box/BoxConterller.h"
#include "scene/hub/ObjMgr.h"
#include "screens/farm/managers/UIWatchManager.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/config/builtin/BtnShowState.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

/// Free managers offered today; the day's first start sets it back to 0.
constexpr const char* kWatchManagerNumber = "Game_WatchManagerNumber";
/// What the tutorial's free manager shows in place of a clock.
constexpr const char* kGuideManagerText = "1551";
constexpr const char* kUnlockTrainKey = "Game_UnlockTrain";

/// While the gold box is out, the screen has its own countdown on show and the manager waits.
bool GoldBoxOut() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<BoxConterller>& box = hub ? hub->boxController : Ref<BoxConterller>{};
    return box && box->isBox && box->boxType == BoxConterller::kGold;
}

}  // namespace

void UIMainMenuPanel::InitTrain() {
    if (ISave::GetInt(kUnlockTrainKey, 0) != 0 || !Data::openList.Contains(0)) return;
    const Ref<FarmInfo> first = Data::GetFarmInfo(0);
    if (first && first->priceLv >= ValueClass::traininglvl[0]) ISave::SetInt(kUnlockTrainKey, 1);
}

void UIMainMenuPanel::UpdateTimeManager() {
    const float dt = Time::Delta();
    if (managerFlow > 0) {
        // An offer carried over from the last world keeps its button.
        SetShown(timeManagerNode, true);
        managerFlow -= dt;
        if (timeManager)
            timeManager->SetContent(ITime::TimeSecondToString2(static_cast<int>(std::max(0.0f, managerFlow))));
        if (managerFlow > 0) return;
        managerFlow = 0;
        SetShown(timeManagerNode, false);
        if (uiWatchManager && uiWatchManager->node->IsActive()) uiWatchManager->Close();
        UIWatchManager::ResetManager();
        return;
    }
    if (UIGuide::isGuide || !UIGuide::IsManagerGuide() || GoldBoxOut()) return;
    if (curTimeMax <= 0) {
        if (!Data::IsOpenManager()) return;
        curTimeMax = Random::Game().Range(BtnShowState::Managerinterval[0][0], BtnShowState::Managerinterval[0][1]);
    }
    managerTime += dt;
    if (managerTime <= curTimeMax) return;
    managerTime = 0;
    const int shown = ISave::GetInt(kWatchManagerNumber, 0);
    // After the day's last offer the same wait runs again, until the next day's first start clears the count.
    if (shown >= ValueClass::Managernum[0]) return;
    ISave::SetInt(kWatchManagerNumber, shown + 1);
    curTimeMax = 0;
    managerFlow = static_cast<float>(ValueClass::managertime[0]);
    SetShown(timeManagerNode, true);
    if (timeManager) timeManager->SetContent(ITime::TimeSecondToString2(static_cast<int>(managerFlow)));
}

void UIMainMenuPanel::BtnTimeManagerNode() {
    if (uiWatchManager) uiWatchManager->Show();
}

void UIMainMenuPanel::ManagerOver() {
    managerFlow = 0;
    SetShown(timeManagerNode, false);
}

void UIMainMenuPanel::ShowTimerManagerImmidiately() {
    if (timeManager) timeManager->SetText(kGuideManagerText);
    SetShown(timeManagerNode, true);
    if (uiWatchManager) uiWatchManager->isGuide = true;
}

}  // namespace fm
