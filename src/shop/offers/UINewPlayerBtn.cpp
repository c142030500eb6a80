/*
 * Runs the countdown of the new player's offer and writes it both on the main screen's button and
 * on the offer's page. At the start the button either resumes from the stored seconds or hides.
 * While the offer runs, a one-second scheduler entry lowers the count, stores it and redraws it
 * until nothing is left. The entry's tag is kept so that a restart, the end of the offer and the
 * component's destruction can remove it.
 */
#include "shop/offers/UINewPlayerBtn.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "foundation/SchedulerMgr.h"
#include "foundation/save/ISave.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/offers/UINewPlayerPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"

namespace fm {
namespace {

constexpr const char* kLeftTimeKey = "Game_NewplayerLeftTime";
constexpr const char* kPresentedKey = "firstPopupNPUI";
constexpr int kDurationSetting = 15;
/// The tutorial's progress from which a running offer comes back at a start.
constexpr int kGuideDone = 90;
/// The tutorial step that points at the opened pack.
constexpr int kGuidePointAtButton = 502;
constexpr float kTick = 1;

Ref<UINewPlayerPanel> Page() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    return main ? main->newPlayerPanel : nullptr;
}

}  // namespace

const int UINewPlayerBtn::NewPlayerMaxTime = static_cast<int>(GameSetting::value[kDurationSetting]);

void UINewPlayerBtn::Describe(Schema& schema) {
    schema.Field("btn", &UINewPlayerBtn::btn);
    schema.Field("timeText", &UINewPlayerBtn::timeText);
}

void UINewPlayerBtn::OnStart() {
    if (IsShow) {
        if (btn) btn->AddBtnClickEvent({this, &UINewPlayerBtn::OnClickBtn});
        // With nothing stored yet the full length counts; a stored 0 marks an offer that has run
        // out and keeps the button hidden.
        const int leftTime = Preferences::GetInt(kLeftTimeKey, NewPlayerMaxTime);
        const bool owned = SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false);
        if (UIGuide::guideId >= kGuideDone && !owned && ISave::GetInt(kPresentedKey, 0) == 1 && leftTime > 0) {
            ShowBtn();
            StartNewPlayerTimer(leftTime);
            return;
        }
    }
    HideBtn();
}

void UINewPlayerBtn::OnDestroy() {
    RemoveSchedule();
}

void UINewPlayerBtn::ShowBtn() {
    node->SetActive(true);
}

void UINewPlayerBtn::HideBtn() {
    node->SetActive(false);
}

Ref<Node> UINewPlayerBtn::GetGuideTrans() {
    return node;
}

void UINewPlayerBtn::StartNewPlayerTimer(int seconds) {
    newPlayerActivityDuration = seconds;
    ShowTime();
    // A second countdown would run the offer down twice as fast.
    RemoveSchedule();
    scheduleTag = SchedulerMgr::schedule(kTick, {this, &UINewPlayerBtn::Tick});
}

void UINewPlayerBtn::Tick(Scheduler& /*entry*/) {
    --newPlayerActivityDuration;
    // Stored before the check for the end, so that the last 0 is saved too. From 1, the tick
    // stores 0, removes the entry and hides the button, and the next start finds no time left.
    Preferences::SetInt(kLeftTimeKey, newPlayerActivityDuration);
    if (newPlayerActivityDuration <= 0) {
        newPlayerActivityDuration = 0;
        RemoveSchedule();
        HideBtn();
        return;
    }
    ShowTime();
}

void UINewPlayerBtn::ShowTime() {
    const std::string left = ITime::TimeSecondToString(newPlayerActivityDuration);
    if (timeText) timeText->SetContent(left);
    if (const Ref<UINewPlayerPanel> page = Page(); page && page->timeText) page->timeText->SetContent(left);
}

void UINewPlayerBtn::RemoveSchedule() {
    // A negative tag means that no entry exists, so a call before the first countdown or after its
    // end does nothing.
    if (scheduleTag < 0) return;
    SchedulerMgr::removeByTag(scheduleTag);
    scheduleTag = -1;
}

void UINewPlayerBtn::OnClickBtn() {
    ShowTime();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->OpenNewPlayerPanel();
    // The tutorial advances only from the step that points at this button; a click at another step
    // just opens the page.
    if (UIGuide::guideId == kGuidePointAtButton) UIGuide::GuideNewPlayerActivity3();
}

}  // namespace fm
