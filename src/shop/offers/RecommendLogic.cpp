/*
 * Runs the recommended offer's page in two variants: `recommend1` picks the product, the gems, the
 * text and the icon. While open, the page copies its countdown each frame from the linked entry
 * and keeps no clock of its own. TryBuy hands the purchase to the shop, whose answer comes back
 * through BuyResult; BuySucceed then stores it, tells the entry and changes the page. `recommend1`
 * must be settled before INIT, which writes the texts and the price.
 */
#include "shop/offers/RecommendLogic.h"

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/ExtraEngine.h"
#include "foundation/ui/UIUtility.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/menu/MainMenuUIPanel.h"
#include "shop/offers/OfferClocks.h"
#include "shop/offers/RecommendEnter.h"
#include "shop/store/IAP_Ctrl.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kPurchasedText = "1809";
constexpr const char* kTitleText = "1810";
constexpr const char* kContentText = "1811";
constexpr const char* kContentNoAdsText = "1812";
constexpr const char* kCountDownText = "1814";
constexpr const char* kBoughtKey = "Zq_BuyRecommend";
/// How long a bought offer's entry stays, saying so.
constexpr double kBoughtLinger = 300;

void ActivegiftBag() {
    if (const Ref<MainMenuUIPanel> menu = VoUIPage::GetPage<MainMenuUIPanel>()) menu->ActivegiftBag();
}

}  // namespace

void RecommendLogic::Describe(Schema& schema) {
    schema.Field("title", &RecommendLogic::title);
    schema.Field("btnClose", &RecommendLogic::btnClose);
    schema.Field("countDownLabel", &RecommendLogic::countDownLabel);
    schema.Field("contentLabel", &RecommendLogic::contentLabel);
    schema.Field("buyBtn", &RecommendLogic::buyBtn);
    schema.Field("pric", &RecommendLogic::pric);
    schema.Field("adsIcon", &RecommendLogic::adsIcon);
    schema.OptionalField("gemNum", &RecommendLogic::gemNum);
    schema.Method("TryBuy", &RecommendLogic::TryBuy);
    schema.Method("CLOSE", &RecommendLogic::CLOSE);
}

const char* RecommendLogic::ProductId() const {
    return recommend1 ? "recommend3" : "recommend2";
}

void RecommendLogic::INIT() {
    isBuy = IGame::isRecommend;
    if (isBuy) {
        // `isBuy` is already true here, so BuySucceed skips its one-time part: nothing is stored
        // again and the entry is not told, and only the title, the button and the gift bag are
        // brought up to date.
        BuySucceed();
    } else {
        DontBuy();
    }
    if (adsIcon) adsIcon->SetActive(recommend1);
    if (pric) pric->SetContent(Data::GetIAPPrice(ProductId()));
    ExtraEngine::Bind(btnClose, {this, &RecommendLogic::CLOSE});
    ExtraEngine::Bind(buyBtn, {this, &RecommendLogic::TryBuy});
    if (contentLabel) contentLabel->SetText(recommend1 ? kContentText : kContentNoAdsText);
    const double gems = recommend1 ? ValueClass::freerecommend[0] : ValueClass::adrecommend[0];
    if (gemNum) gemNum->SetContent("+" + UnitUtils::ConvertToUnit(gems, 0));
}

void RecommendLogic::DontBuy() {
    if (title) title->SetText(kTitleText);
}

void RecommendLogic::OPEN() {
    UIUtility::Open(node);
    // A bought pack has no time left to follow, and its label is not touched.
    if (isBuy) return;
    countDownStep_.Cancel();
    // Done once by hand, so that the label is right before the first frame step.
    FollowCountDown();
    countDownStep_ = Timer::EachFrame(this, [this] { FollowCountDown(); });
}

void RecommendLogic::FollowCountDown() {
    if (!enter) return;
    if (enter->remainingSeconds >= 0) {
        // The entry's own label holds the countdown in its current form.
        if (countDownLabel && enter->label) countDownLabel->SetText(kCountDownText, enter->label->Content());
        return;
    }
    countDownStep_.Cancel();
    onActivityEndEvent.Raise();
}

void RecommendLogic::TryBuy() {
    IAP_Ctrl::PurchaseButtonClick(ProductId());
}

void RecommendLogic::BuyResult(bool succeeded) {
    if (!succeeded) return;
    // Listeners run before the page marks the pack bought, so they still see `isBuy` as false on a
    // first purchase.
    onBuySucceedEvent.Raise();
    BuySucceed();
}

void RecommendLogic::BuySucceed() {
    // This part runs once for a purchase, and setting the flag ahead of ARCHIVE matters, since
    // ARCHIVE stores its value.
    if (!isBuy) {
        isBuy = true;
        ARCHIVE();
        // A stored end is moved to 300 seconds from now. Where none is stored, none is made, so
        // buying does not start an offer.
        if (OfferClocks::Recommend().Read()) OfferClocks::Recommend().Set(Time::Now().AddSeconds(kBoughtLinger));
        // A pack bought through the store while no entry shows has no entry to tell.
        if (enter) enter->BuySucceed();
        countDownStep_.Cancel();
        if (countDownLabel) countDownLabel->SetText(kPurchasedText);
    }
    if (title) title->SetText(kPurchasedText);
    if (buyBtn) buyBtn->node->SetActive(false);
    ActivegiftBag();
}

void RecommendLogic::CLOSE() {
    // Stopped even when the page is already hidden, so that no frame step outlives it.
    countDownStep_.Cancel();
    if (!node->IsActive()) return;
    UIUtility::Close(node, [this] {
        if (const Ref<RectTransform> rect = node->Get<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    });
}

void RecommendLogic::ARCHIVE() {
    Preferences::SetInt(kBoughtKey, isBuy ? 1 : 0);
}

}  // namespace fm
