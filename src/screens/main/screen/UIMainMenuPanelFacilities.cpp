// The main screen's daily buttons and the growth pack's: when they show, what they open, and the treasure box's
// timers as they come and go; and what a new world resets of the race.

#include <string>

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Sequence.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/login/UILogin.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GrowBag.h"
#include "state/config/builtin/LoginInfo.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr float kHideDelay = 300;
// The gold box's life springs up when it shows.
constexpr float kTipPeak = 1.5f;
constexpr float kTipRest = 1.2f;
constexpr float kTipSeconds = 0.3f;
constexpr const char* kNoRank = "--/--";

/// The first row of the growth pack not yet claimed, or -1 once all are.
int FirstUnclaimedBagRow() {
    for (int row = 0; row < GrowBag::kRows; ++row) {
        if (ISave::GetInt("Game_GrowBagManager" + std::to_string(row)) == 0) return row;
    }
    return -1;
}

}  // namespace

// The treasure box.

void UIMainMenuPanel::ShowBoxTimers(bool coming, bool gold) {
    BoxComingActive(coming);
    BoxGoldTipActive(gold);
}

void UIMainMenuPanel::BoxGoldTipActive(bool active) {
    if (!timeBoxNode) return;
    Tween::KillAll(timeBoxNode);
    timeBoxNode->SetActive(active);
    if (!active) return;
    Sequence::Create(timeBoxNode)
        .Append(Tween::Scale(timeBoxNode, kTipPeak, kTipSeconds))
        .Append(Tween::Scale(timeBoxNode, kTipRest, kTipSeconds));
}

void UIMainMenuPanel::BoxComingActive(bool active) {
    // No wait is shown before boxes may come at all.
    if (!TaiziOver() || !timeBoxComingNode) return;
    timeBoxComingNode->SetActive(active);
}

// The growth pack.

void UIMainMenuPanel::UpdateBtnBag() {
    if (!btnGrowBag) return;
    const Ref<FarmInfo> firstFarm = Data::GetFarmInfo(0);
    const bool farEnough = (firstFarm && firstFarm->priceLv >= ValueClass::growpackage[0]) || IGame::worldIdCur > 1;
    btnGrowBag->SetActive(FirstUnclaimedBagRow() >= 0 && farEnough);
}

void UIMainMenuPanel::UpdateBagRed() {
    if (!redGrow) return;
    const int row = FirstUnclaimedBagRow();
    redGrow->SetActive(row >= 0 && ISave::GetInt("Game_HasBuyBag") == 1 && Data::openList.Contains(row));
}

void UIMainMenuPanel::BtnBagHidden() {
    if (FirstUnclaimedBagRow() >= 0) return;
    Timer::After(this, kHideDelay, [this] {
        if (btnGrowBag) btnGrowBag->SetActive(false);
    });
}

// The daily login.

void UIMainMenuPanel::InitLoginEvery() {
    if (!btnLoginEvery) return;
    if (IGame::loginEveryDays < LoginInfo::Id.Count()) {
        const bool waiting = !IGame::hasGetToday;
        btnLoginEvery->node->SetActive(waiting);
        btnLoginEvery->SetEnabled(waiting);
        if (loginEffect) loginEffect->SetActive(waiting);
        return;
    }
    btnLoginEvery->node->SetActive(false);
    btnLoginEvery->Stop();
}

void UIMainMenuPanel::BtnLoginEvery() {
    if (uiLogin) {
        OpenUI(uiLogin);
        uiLogin->Open();
    }
    KelAnalystic::Analystic("secondday", {{"btn_pos", "show"}});
}

void UIMainMenuPanel::LoginEveryUpdate() {
    if (btnLoginEvery) btnLoginEvery->Stop();
    if (loginEffect) loginEffect->SetActive(false);
}

// A new world.

void UIMainMenuPanel::ChangeLand() {
    ResetMatch();
    Preferences::SetInt("Game_MatchLevelGet", 0);
    Preferences::SetString("Game_LastRank", kNoRank);
    Preferences::SetInt("Game_StarRank", 0);
    Preferences::SetInt("Game_MatchChooese", 0);
}

}  // namespace fm
