/*
 * Sells the new player's pack in two ways: a store purchase, requested through a shop event and
 * answered in OnBuySuccess, or a rewarded ad, answered in WatchAdCallBack. Both ways save the same
 * ownership flag, hide the offer's button, have the main screen award the pack and close the page.
 * Amounts and click handlers are set at creation, while the price is looked up again whenever
 * ShowUI runs.
 */
#include "shop/offers/UINewPlayerPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/UIUtility.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/offers/UINewPlayerBtn.h"
#include "shop/offers/UITrainBtn.h"
#include "shop/store/ShopEvent.h"
#include "shop/store/ShopMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"

namespace fm {
namespace {

constexpr int kCoinsSetting = 16;
constexpr int kGemsSetting = 17;

// The settings are floats, so the cast drops a fraction instead of rounding: 500.9 gives "+500".
std::string Plus(float amount) {
    return "+" + std::to_string(static_cast<long long>(amount));
}

}  // namespace

void UINewPlayerPanel::Describe(Schema& schema) {
    schema.Field("gemText", &UINewPlayerPanel::gemText);
    schema.Field("cashText", &UINewPlayerPanel::cashText);
    schema.OptionalField("robotText", &UINewPlayerPanel::robotText);
    schema.Field("timeText", &UINewPlayerPanel::timeText);
    schema.Field("buyCostText", &UINewPlayerPanel::buyCostText);
    schema.Field("closeBtn", &UINewPlayerPanel::closeBtn);
    schema.Field("getAwardBtn", &UINewPlayerPanel::getAwardBtn);
    schema.Field("buyBtn", &UINewPlayerPanel::buyBtn);
    schema.Field("robotInfoPanel", &UINewPlayerPanel::robotInfoPanel);
    schema.Method("OnClickRobotInfo", &UINewPlayerPanel::OnClickRobotInfo);
    schema.Method("OnClickCloseRobotInfo", &UINewPlayerPanel::OnClickCloseRobotInfo);
}

void UINewPlayerPanel::OnCreate() {
    if (gemText) gemText->SetContent(Plus(GameSetting::value[kGemsSetting]));
    if (cashText) cashText->SetContent(Plus(GameSetting::value[kCoinsSetting]));
    if (closeBtn) closeBtn->AddBtnClickEvent({this, &UINewPlayerPanel::CloseUI});
    if (getAwardBtn) getAwardBtn->AddBtnClickEvent({this, &UINewPlayerPanel::OnGetAward});
    if (buyBtn) buyBtn->AddBtnClickEvent({this, &UINewPlayerPanel::OnClickBuy});
}

void UINewPlayerPanel::ShowUI() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main) return;
    main->OpenUI(node);
    ShopMgr& shop = ShopMgr::Instance();
    // Has to come before the reads below, which copy the shop's record as this call leaves it.
    // OnClickBuy later sends the copied goods id, the same one that the price is looked up for.
    shop.SetNewPlayerGiftData();
    data.goodsId = shop.GetNewPlayerGiftData().goodsId;
    data.count = shop.GetNewPlayerGiftData().count;
    data.priceStr = shop.GetNewPlayerGiftData().priceStr;
    if (buyCostText) buyCostText->SetContent(Data::GetIAPPrice(data.goodsId));
}

void UINewPlayerPanel::OnClickBuy() {
    // Nothing is saved or closed at this point; that waits until the shop reports the purchase
    // through OnBuySuccess.
    ShopEvent::onBuyNewPlayerGift.Raise(data.goodsId);
}

void UINewPlayerPanel::OnBuySuccess() {
    // Saved outside the check for a main screen, so that ownership is kept even when there is no
    // screen to update. The offer's button and the train's button both read this flag when they
    // start.
    SaveFile::Save(SaveKey::hasNewPlayerGiftKey, true);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        if (main->newPlayerBtn) main->newPlayerBtn->HideBtn();
        main->AwardNewPlayer();
        // Passing true brings the first train at once; false would begin with the countdown.
        if (main->awardTrainBtn) main->awardTrainBtn->ShowTrainBtn(true);
        if (main->btnTrain) main->btnTrain->SetActive(false);
    }
    CloseUI();
}

void UINewPlayerPanel::OnGetAward() {
    ZqAdsInterface::ShowRewardAd(AdTag::newPlayerActivity, {this, &UINewPlayerPanel::WatchAdCallBack});
}

void UINewPlayerPanel::WatchAdCallBack(bool rewarded) {
    // Without a reward nothing is saved and the page stays open, so both ways to the pack remain.
    if (!rewarded) return;
    SaveFile::Save(SaveKey::hasNewPlayerGiftKey, true);
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->newPlayerBtn) main->newPlayerBtn->HideBtn();
    CloseUI();
    if (main) main->AwardNewPlayer();
}

void UINewPlayerPanel::UpdateTimeText(const std::string& text) {
    if (timeText) timeText->SetContent(text);
}

void UINewPlayerPanel::CloseUI() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UINewPlayerPanel::OnClickRobotInfo() {
    if (robotInfoPanel) UIUtility::Open(robotInfoPanel);
}

void UINewPlayerPanel::OnClickCloseRobotInfo() {
    // The check for an active panel keeps a repeated click from closing it twice.
    if (robotInfoPanel && robotInfoPanel->IsActive()) UIUtility::Close(robotInfoPanel);
}

}  // namespace fm
