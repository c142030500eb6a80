/*
 * Shows one channel as a row and turns taps on its button into requests to buy or raise it.
 * Refresh copies the row's data and redraws the parts from that copy, which clicks and coin
 * changes go on using until the next Refresh. A tap only raises a ChannelUIEvent; the price is
 * charged by the listener, not here. The effect flag lives in the shared rows of ChannelUIMgr, so
 * the row that plays the effect also clears the flag there.
 */
#include "traffic/gate/ChannelItem.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/conditions/ConditionMgr.h"
#include "state/config/records/WorldConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/ChannelPanel.h"

namespace fm {
namespace {

constexpr const char* kSpeedTextId = "68";
constexpr int kAmountDecimals = 2;
constexpr int kSpeedDecimals = 2;
/// The row that the tutorial points at: the second channel, after the list's sample.
constexpr int kGuideSibling = 2;
/// The button's effect restarts at most this often.
constexpr double kEffectSeconds = 0.2;

// Skips a text that was not found, so a row without one of its labels still refreshes the others.
void SetContent(const Ref<MyText>& text, const std::string& content) {
    if (text) text->SetContent(content);
}

}  // namespace

void ChannelItem::OnCreate() {
    buyBtn = Find<MyButton>("buyBtn");
    lvUpBtn = Find<MyButton>("lvUpBtn");
    costItemImg = Find<Image>("costItemImg");
    lvUpCostItemImg = Find<Image>("lvUpCostItemImg");
    lockIconImg = Find<Image>("lockIconImg");
    iconImg = Find<Image>("iconImg");
    buyNum = Find<MyText>("buyNum");
    lvUpNum = Find<MyText>("lvUpNum");
    customCountTxt = Find<MyText>("customCountTxt");
    lvUpDesTxt = Find<MyText>("lvUpDesTxt");
    buyDesTxt = Find<MyText>("buyDesTxt");
    lvUpTitle = Find<MyText>("lvUpTitle");
    buyTitle = Find<MyText>("buyTitle");
    curSpeedTxt = Find<MyText>("curSpeedTxt");
    conditionDes = Find<MyText>("conditionDes");
    channelLvTxt = Find<MyText>("channelLvTxt");
    channelIndex = Find<MyText>("channelIndex");
    channelIndexGray = Find<MyText>("channelIndexGray");
    speedContent = Find("speedContent");
    isMaxLvImg = Find("isMaxLvImg");
    conditionDesBg = Find("conditionDesBg");
    stateContent = Find("stateContent");
    greenStateBg = Find("greenStateBg");
    redStateBg = Find("redStateBg");
    fx_anniu_dianji = Find("fx_anniu_dianji");
    // Starts hidden; PlayClickEffect is what switches it on.
    SetShown(fx_anniu_dianji, false);

    AddUIEventListener(buyBtn, {this, &ChannelItem::OnBuyClick});
    AddUIEventListener(lvUpBtn, {this, &ChannelItem::OnLvUpClick}, true);
}

void ChannelItem::OnStart() {
    // Keeps the button's enabled state in step with the balance between page refreshes, for
    // example when a check-in fee arrives while the page is open.
    if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
        disposable = coins->Subscribe(this, &ChannelItem::OnBalanceChanged);
    }
}

void ChannelItem::OnDestroy() {
    // Ends the coin subscription with the row, so that no later balance change calls into a row
    // that is gone.
    disposable.Cancel();
}

void ChannelItem::Hide() {
    // Keeps an effect that was cut short by closing from still being active when the row is shown
    // again.
    SetShown(fx_anniu_dianji, false);
}

void ChannelItem::UIOnDestroy() {
    disposable.Cancel();
    CellBase::UIOnDestroy();
}

// Takes over the row's data first, since the Refresh helpers below read `_data` and not the
// argument.
void ChannelItem::Refresh(const ChannelItemData& data) {
    _data = data;
    hasData_ = true;
    if (data.isShowLvUpEffect) {
        PlayClickEffect();
        // Clears the flag in the manager's rows and not just in the copy. Otherwise the next
        // refresh, such as one caused by a queue change, would play the effect again.
        for (ChannelItemData& row : ChannelUIMgr::Instance().GetData().channelItemDatas) {
            if (row.channelId == data.channelId) row.isShowLvUpEffect = false;
        }
    }
    // Ids count from 0 and the labels from 1, so channel 0 reads "1".
    const std::string number = ToText(data.channelId + 1);
    SetContent(channelIndex, number);
    SetContent(channelIndexGray, number);
    RefreshVisibility();
    RefreshTexts();
    RefreshConditionText();
    RefreshLvUpBtnUI();
    if (node->SiblingIndex() == kGuideSibling && buyBtn) UIGuide::ComeUpgradeDoorUI(buyBtn->node);
}

// Derives the row's look from three flags. Bought and below the top level: level-up button. Bought
// at the top level: the max mark and no button. Not bought and the condition unmet: lock icon and
// condition text. For example, isBuy false, isCanBuy true and isMaxLv false give the lock icon
// together with the buy button. The crowd backgrounds are switched separately, and one of the two
// is always chosen.
void ChannelItem::RefreshVisibility() {
    const bool bought = _data.isBuy;
    const bool max = _data.isMaxLv;
    SetShown(buyBtn, !bought && !max && _data.isCanBuy);
    SetShown(lvUpBtn, bought && !max);
    SetShown(isMaxLvImg, max);
    SetShown(iconImg, bought);
    SetShown(lockIconImg, !bought);
    SetShown(redStateBg, _data.isCrowd);
    SetShown(greenStateBg, !_data.isCrowd);
    for (const Ref<MyText>& text : {lvUpDesTxt, lvUpTitle}) SetShown(text, bought);
    SetShown(speedContent, bought);
    SetShown(stateContent, bought);
    for (const Ref<MyText>& text : {buyDesTxt, buyTitle}) SetShown(text, !bought);
    const bool locked = !bought && !_data.isCanBuy;
    SetShown(conditionDes, locked);
    SetShown(conditionDesBg, locked);
}

void ChannelItem::RefreshTexts() {
    if (!_data.isBuy) SetContent(buyNum, UnitUtils::ConvertToUnit(_data.buyCostNum, kAmountDecimals));
    // At the top level there is no next price and lvUpCostNum may still hold an earlier one, so
    // the text is left alone.
    if (!_data.isMaxLv) SetContent(lvUpNum, UnitUtils::ConvertToUnit(_data.lvUpCostNum, kAmountDecimals));
    // Level, speed and queue length are filled in for a bought channel only; RefreshVisibility
    // hides the speed and state blocks otherwise.
    if (!_data.isBuy) return;
    SetContent(channelLvTxt, ToText(_data.curLv));
    // Check-ins a minute with their decimals, so that every level shows its gain.
    if (curSpeedTxt) curSpeedTxt->SetText(kSpeedTextId, ToFixed(_data.curSpeed, kSpeedDecimals));
    SetContent(customCountTxt, ToText(_data.customCount));
}

// Writes why the channel is still locked, with the farm's name put into the condition's text.
// Needed only in the state where RefreshVisibility shows that text. If the condition or the farm
// is not found, the previous text stays.
void ChannelItem::RefreshConditionText() {
    if (_data.isBuy || _data.isCanBuy || !conditionDes) return;
    const Ptr<const ConditionConfig> config = ConditionMgr::Instance().GetConditionConfigById(_data.conditionId);
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(_data.condDesParam0);
    if (!config || !farm) return;
    conditionDes->SetText(config->conditionDesId, GameManager::GetCurrentLanguageText(farm->farmNameId));
}

void ChannelItem::OnBalanceChanged(double /*coins*/) {
    RefreshLvUpBtnUI();
}

void ChannelItem::RefreshLvUpBtnUI() {
    // A coin change can arrive before the first Refresh. The default costs of 0 would then pass
    // the comparison with any balance that is not negative.
    if (!hasData_) return;
    const double coins = PlayerMgr::Instance().GetItemNum(Item::Coin);
    if (_data.isBuy) {
        // Having exactly the price is enough: with a cost of 500, 500 coins enable the button and
        // 499 do not.
        if (lvUpBtn) lvUpBtn->SetInteractable(coins >= _data.lvUpCostNum);
        return;
    }
    // Coins alone do not enable a purchase. The channel number must also have reached this id, so
    // channel 3 stays disabled while GetChannelNum() is 2, which makes the player buy in order.
    if (buyBtn) buyBtn->SetInteractable(coins >= _data.buyCostNum && Data::GetChannelNum() >= _data.channelId);
}

// One effect node serves both buttons, so it is moved to the tapped one. It keeps its own z, and
// with it its depth relative to the rest of the row.
void ChannelItem::MoveClickEffect(Ref<Node> button) {
    if (!fx_anniu_dianji || !button) return;
    const Vec3 at = button->Position();
    const Vec3 own = fx_anniu_dianji->Position();
    fx_anniu_dianji->SetPosition({at.x, at.y, own.z});
}

void ChannelItem::PlayClickEffect() {
    if (!fx_anniu_dianji) return;
    const double now = Time::Real();
    // A negative effectTime means that it has not played yet. After a start at 10.0 s, a request
    // at 10.1 is dropped and one at 10.3 restarts the effect.
    if (effectTime >= 0 && now - effectTime < kEffectSeconds) return;
    effectTime = now;
    // Switching off first gives an effect that is still active a fresh start.
    fx_anniu_dianji->SetActive(false);
    fx_anniu_dianji->SetActive(true);
}

void ChannelItem::OnBuyClick() {
    const Ref<ChannelPanel> page = VoUIPage::GetPage<ChannelPanel>();
    const Ref<Node> back = page ? page->BackButton() : nullptr;
    // The tutorial gets the back button's first child as its next target, or null when the page,
    // the button or the child is missing.
    UIGuide::ComeCloseDoorBtn(back && back->ChildCount() > 0 ? back->Child(0) : nullptr);
    if (UIMainMenuPanel::Current()) UIMainMenuPanel::Instance().SetGuideDoor();
    if (hasData_) {
        // Has to come before the request: a successful purchase refreshes this row, and
        // PlayClickEffect then plays the effect wherever the node stands.
        MoveClickEffect(buyBtn ? buyBtn->node : nullptr);
        ChannelUIEvent::onBuyChannel.Raise(_data.channelId);
        if (ObjMgr::Current()) ObjMgr::Instance().PlayEffectGate(_data.channelId);
    }
    if (UIMainMenuPanel::Current()) UIMainMenuPanel::Instance().CloseGuideDoorOnOpen();
    SendAnalytics(1);
}

void ChannelItem::OnLvUpClick() {
    if (hasData_) {
        MoveClickEffect(lvUpBtn ? lvUpBtn->node : nullptr);
        ChannelUIEvent::onChannelLvUp.Raise(_data.channelId);
    }
    if (UIMainMenuPanel::Current()) UIMainMenuPanel::Instance().CloseGuideDoorOnOpen();
    if (hasData_ && ObjMgr::Current()) ObjMgr::Instance().PlayEffectGate(_data.channelId);
    SendAnalytics(_data.curLv);
}

void ChannelItem::SendAnalytics(int doorLevel) const {
    // There may be no last farm; its level and id are then reported as 0.
    const Ref<FarmInfo> last = Data::GetLastFarmInfo();
    KelAnalystic::Analystic("enterence_new", {{"door_index", ToText(_data.channelId)},
                                              {"door_lev", ToText(doorLevel)},
                                              {"birth_lev", ToText(IGame::worldIdCur)},
                                              {"farm_last_lev", ToText(last ? last->priceLv : 0)},
                                              {"farm_last_index", ToText(last ? last->farmId : 0)}});
}

}  // namespace fm
