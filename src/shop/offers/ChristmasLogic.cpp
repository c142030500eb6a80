/*
 * Runs a limited-time pack's page: a stored end time feeds a once-a-second countdown shown on both
 * the page and its entry, and reaching the end hides the entry and calls on the main menu's gift
 * bag. INIT has to come first, since it records the figure's resting place, finds the entry's
 * label and starts the timer. OPEN and CLOSE show and hide the offer and lower and restore the
 * music. The figure's view shares the same node, and `mark` tells its closing whether to bring the
 * offer view back or to hide the node.
 */
#include "shop/offers/ChristmasLogic.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/text/ITime.h"
#include "foundation/ui/ExtraEngine.h"
#include "foundation/ui/UIUtility.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "shop/offers/OfferClocks.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kProductId = "christgift";
constexpr const char* kTimeText = "1826";
constexpr const char* kPurchasedText = "1809";
constexpr const char* kEnterLabel = "Text";
constexpr float kQuietMusic = 0.2f;
constexpr int kBoughtSeconds = 300;

void ResetPlace(const Ref<Node>& page) {
    if (const Ref<RectTransform> rect = page->Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

}  // namespace

void ChristmasLogic::Describe(Schema& schema) {
    schema.Field("activityPanel", &ChristmasLogic::activityPanel);
    schema.Field("bg", &ChristmasLogic::bg);
    schema.Field("closeBtn", &ChristmasLogic::closeBtn);
    schema.Field("santaClausPanel", &ChristmasLogic::santaClausPanel);
    schema.Field("santaBg", &ChristmasLogic::santaBg);
    schema.Field("deerCar", &ChristmasLogic::deerCar);
    schema.Field("buyBtn", &ChristmasLogic::buyBtn);
    schema.Field("price", &ChristmasLogic::price);
    schema.Field("time", &ChristmasLogic::time);
    // The entry may be absent, so `enter` and the label found under it are tested before each use.
    schema.OptionalField("enter", &ChristmasLogic::enter);
    schema.Method("TryBuy", &ChristmasLogic::TryBuy);
    schema.Method("CLOSE", &ChristmasLogic::CLOSE);
    schema.Method("CloseSantaClausInfo", &ChristmasLogic::CloseSantaClausInfo);
}

int ChristmasLogic::GetRemainingTime() const {
    return OfferClocks::Christmas().RemainingSeconds();
}

bool ChristmasLogic::isActivity() const {
    return OfferClocks::Christmas().IsRunning();
}

void ChristmasLogic::INIT() {
    if (enter) enterLabel = ExtraEngine::FindComponentHelper<MyText>(enter, kEnterLabel);
    if (santaBg) santaClausOrgin = santaBg->LocalPosition();
    ExtraEngine::Bind(closeBtn, {this, &ChristmasLogic::CLOSE});
    OfferClocks::Christmas().Ensure();
    remainingSeconds = GetRemainingTime();
    UpdateBuyState();
    // A second INIT would otherwise leave two timers running, and the count would drop by two each
    // second.
    countDown_.Cancel();
    // The first step is taken at once, so 120 seconds left show as 119. With 1 left it reaches 0
    // here, ends the offer, and no timer is started below.
    CountDown();
    if (remainingSeconds > 0) countDown_ = Timer::Every(this, 1, [this] { CountDown(); });
}

void ChristmasLogic::UpdateBuyState() {
    // An owned pack needs no price, as its button is gone. OPEN asks again, so a purchase made
    // since INIT shows at the next opening.
    if (IGame::activeChristmas) {
        if (buyBtn) buyBtn->SetActive(false);
        return;
    }
    if (price) price->SetContent(Data::GetIAPPrice(kProductId));
}

void ChristmasLogic::CountDown() {
    --remainingSeconds;
    if (remainingSeconds <= 0) {
        countDown_.Cancel();
        onActivityEnded();
        return;
    }
    const std::string left = ITime::TimeSecondToString(remainingSeconds);
    if (time) time->SetText(kTimeText, left);
    if (enterLabel) enterLabel->SetContent(left);
}

void ChristmasLogic::onActivityEnded() {
    OfferClocks::Christmas().Delete();
    SetEnterActive(false);
    // The gift bag gives way to the offer only while it runs.
    IGame::christmasActivitying = false;
    if (const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>()) menu->ActivegiftBag();
}

void ChristmasLogic::SetEnterActive(bool active) {
    if (enter) enter->SetActive(active);
    // The flag makes the handover happen once: a further call to hide the entry finds it false and
    // stops before the menu.
    if (active || !IGame::christmasActivitying) return;
    // The entry goes once the pack is owned too, mid-round: the gift bag takes its place back rather than leave a gap.
    IGame::christmasActivitying = false;
    if (const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>()) menu->ActivegiftBag();
}

void ChristmasLogic::OPEN() {
    AudioController::Instance().BGMSetVolume(kQuietMusic);
    mark = true;
    node->SetActive(true);
    if (bg) bg->SetActive(true);
    // Both views lie on this node, so the figure's is put away before the offer's opens.
    if (santaClausPanel) santaClausPanel->SetActive(false);
    if (activityPanel) {
        activityPanel->SetActive(false);
        UIUtility::Open(activityPanel);
    }
    UpdateBuyState();
}

void ChristmasLogic::TryBuy() {
    IAP_Ctrl::PurchaseButtonClick(kProductId);
}

void ChristmasLogic::CLOSE() {
    AudioController::Instance().BGMSetVolume(1);
    if (bg) bg->SetActive(false);
    // Cleared ahead of the early return, so that a figure's view opened later from a closed page
    // hides the node when it closes.
    mark = false;
    if (!node->IsActive()) return;
    UIUtility::Close(node, [this] { ResetPlace(node); });
}

void ChristmasLogic::ShowSantaClausInfo() {
    if (!santaClausPanel || !santaBg) return;
    // The figure's view lies on the page, beside its offer view, which gives way to it and comes back after.
    const bool offerShown = node->IsActive() && activityPanel && activityPanel->IsActive();
    if (offerShown) {
        // OPEN has set this too, but CloseSantaClausInfo clears it, so a second visit to the
        // figure during one opening needs it set again.
        mark = true;
        activityPanel->SetActive(false);
    }
    node->SetActive(true);
    santaClausPanel->SetActive(true);
    santaBg->SetActive(false);
    if (deerCar) deerCar->SetActive(true);
    UIUtility::Open(santaBg);
}

void ChristmasLogic::CloseSantaClausInfo() {
    if (deerCar) deerCar->SetActive(false);
    if (!santaBg) return;
    UIUtility::Close(santaBg, [this] {
        if (santaClausPanel) santaClausPanel->SetActive(false);
        // Back to the place that INIT recorded, so that the next opening starts from there.
        santaBg->SetLocalPosition(santaClausOrgin);
        if (!mark) {
            node->SetActive(false);
            return;
        }
        mark = false;
        if (activityPanel) activityPanel->SetActive(true);
    });
}

void ChristmasLogic::BuyResult(bool /*succeeded*/) {
    UpdateBuyState();
    OfferClocks::Christmas().Delete();
    remainingSeconds = kBoughtSeconds;
    IGame::christmasActivitying = false;
    countDown_.Cancel();
    if (enterLabel) enterLabel->SetText(kPurchasedText);
}

}  // namespace fm
