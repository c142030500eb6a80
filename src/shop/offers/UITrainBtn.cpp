/*
 * Alternates between a countdown to the next train and a spell in which the button says that it
 * has come. Each phase's tick starts the other phase when its time is up. Both phases share
 * leftTime and one scheduler tag, so each removes the running entry before it adds its own;
 * otherwise two entries would lower the same count.
 */
#include "shop/offers/UITrainBtn.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/SaveFile.h"
#include "foundation/GameEvent.h"
#include "foundation/SchedulerMgr.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/widgets/MyText.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kNextTrainText = "1942";
constexpr const char* kArrivedText = "2048";
constexpr float kTick = 1;

}  // namespace

void UITrainBtn::Describe(Schema& schema) {
    schema.Field("leftTimeText", &UITrainBtn::leftTimeText);
}

void UITrainBtn::OnStart() {
    // An owner begins with a countdown, so that a restart does not bring a train at once.
    if (SaveFile::Load(SaveKey::hasNewPlayerGiftKey, false)) {
        ShowTrainBtn(false);
    } else {
        HideBtn();
    }
}

void UITrainBtn::OnDestroy() {
    RemoveSchedule();
}

void UITrainBtn::ShowTrainBtn(bool showNow) {
    if (showNow) {
        ShowArrivedBtn();
    } else {
        StartCountDown();
    }
}

void UITrainBtn::StartCountDown() {
    RemoveSchedule();
    node->SetActive(true);
    leftTime = ValueClass::newPlayerTrainInterval[0];
    ShowLeftTime();
    scheduleTag = SchedulerMgr::schedule(kTick, {this, &UITrainBtn::CountDownTick});
}

void UITrainBtn::CountDownTick(Scheduler& /*entry*/) {
    --leftTime;
    // With an interval of 60, the first tick shows 59 and the sixtieth brings the train, so 0 is
    // never shown.
    if (leftTime <= 0) {
        ShowArrivedBtn();
        return;
    }
    ShowLeftTime();
}

void UITrainBtn::ShowLeftTime() {
    if (leftTimeText) leftTimeText->SetText(kNextTrainText, ITime::TimeSecondToString2(leftTime));
}

void UITrainBtn::ShowArrivedBtn() {
    // Raised once for each arrival, here and not in the ticks, so the customers are requested a
    // single time per train.
    GameEvent::doSpawnVipCarEvent.Raise(ValueClass::newPlayerTrainCustomerNum[0]);
    node->SetActive(true);
    if (leftTimeText) leftTimeText->SetText(kArrivedText);
    leftTime = kArrivedSeconds;
    RemoveSchedule();
    scheduleTag = SchedulerMgr::schedule(kTick, {this, &UITrainBtn::ArrivedTick});
}

void UITrainBtn::ArrivedTick(Scheduler& /*entry*/) {
    --leftTime;
    if (leftTime <= 0) StartCountDown();
}

void UITrainBtn::RemoveSchedule() {
    if (scheduleTag < 0) return;
    SchedulerMgr::removeByTag(scheduleTag);
    // Clearing the tag makes a second call return early, as when OnDestroy follows HideBtn.
    scheduleTag = -1;
}

void UITrainBtn::HideBtn() {
    node->SetActive(false);
    RemoveSchedule();
}

}  // namespace fm
