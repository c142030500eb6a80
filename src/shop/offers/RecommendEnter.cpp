/*
 * Counts the recommended offer down on its entry's label, one step a second from the stored end,
 * then deletes that end and raises an event. RecommendLogic reads this label and count for its own
 * page, and calls BuySucceed here once the pack is bought.
 */
#include "shop/offers/RecommendEnter.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "shop/offers/OfferClocks.h"

namespace fm {
namespace {

constexpr const char* kPurchasedText = "1809";
/// How long the entry says that the pack is bought before it goes.
constexpr float kBoughtLinger = 300;

}  // namespace

void RecommendEnter::Describe(Schema& schema) {
    schema.Field("label", &RecommendEnter::label);
}

void RecommendEnter::OnStart() {
    StartCountDown();
}

void RecommendEnter::StartCountDown() {
    // A running count is left alone, so repeated calls neither add a second timer nor jump the
    // label.
    if (countDown_.IsActive()) return;
    remainingSeconds = GetRemainingSeconds();
    CountDown();
    // An end that has already passed is told once, at the first step.
    if (remainingSeconds > 0) countDown_ = Timer::Every(this, 1, [this] { CountDown(); });
}

int RecommendEnter::GetRemainingSeconds() {
    // Asking for the time can therefore start the offer, unlike IsActivity, which only reads.
    OfferClocks::Recommend().Ensure();
    return OfferClocks::Recommend().RemainingSeconds();
}

bool RecommendEnter::IsActivity() const {
    return OfferClocks::Recommend().IsRunning();
}

void RecommendEnter::CountDown() {
    --remainingSeconds;
    if (remainingSeconds <= 0) {
        countDown_.Cancel();
        onActivityEnded();
        return;
    }
    if (label) label->SetContent(ITime::TimeSecondToString(remainingSeconds));
}

void RecommendEnter::onActivityEnded() {
    OfferClocks::Recommend().Delete();
    onActivityEndEvent.Raise();
}

void RecommendEnter::BuySucceed() {
    // Stopped first, or the next step would write the time over the purchased text.
    countDown_.Cancel();
    if (label) label->SetText(kPurchasedText);
    Timer::After(this, kBoughtLinger, [this] {
        node->SetActive(false);
        if (const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>()) menu->ActivegiftBag();
    });
}

}  // namespace fm
