// The timed offers of the main screen: the free manager's offer and its clock.

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ITime.h"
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

void SetActive(const Ref<Node>& node, bool active) {
    if (node && node->IsActive() != active) node->SetActive(active);
}

/// While the gold box is out, the screen has its own countdown on show and the manager waits.
bool GoldBoxOut() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    const Ref<BoxConterller>& box = hub ? hub->boxController : Ref<BoxConterller>{};
    return box && box->isBox && box->boxType == BoxConterller::kGold;
}

}  // namespace

void UIMainMenuPanel::DescribeBoosts(Schema& schema) {
    schema.OptionalField("timeManagerNode", &UIMainMenuPanel::timeManagerNode);
    schema.OptionalField("timeManager", &UIMainMenuPanel::timeManager);
    schema.Method("BtnTimeManagerNode", &UIMainMenuPanel::BtnTimeManagerNode);
}

void UIMainMenuPanel::UpdateTimeManager() {
    const float dt = Time::Delta();
    if (managerFlow > 0) {
        // An offer carried over from the last world keeps its button.
        SetActive(timeManagerNode, true);
        managerFlow -= dt;
        if (timeManager)
            timeManager->SetContent(ITime::TimeSecondToString2(static_cast<int>(std::max(0.0f, managerFlow))));
        if (managerFlow > 0) return;
        managerFlow = 0;
        SetActive(timeManagerNode, false);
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
    SetActive(timeManagerNode, true);
    if (timeManager) timeManager->SetContent(ITime::TimeSecondToString2(static_cast<int>(managerFlow)));
}

void UIMainMenuPanel::BtnTimeManagerNode() {
    if (uiWatchManager) uiWatchManager->Show();
}

void UIMainMenuPanel::ManagerOver() {
    managerFlow = 0;
    SetActive(timeManagerNode, false);
}

void UIMainMenuPanel::ShowTimerManagerImmidiately() {
    if (timeManager) timeManager->SetText(kGuideManagerText);
    SetActive(timeManagerNode, true);
    if (uiWatchManager) uiWatchManager->isGuide = true;
}

}  // namespace fm
