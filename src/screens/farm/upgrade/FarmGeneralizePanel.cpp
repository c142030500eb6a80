/*
 * Draws three upgrade rows of one farm and passes presses on their buttons to the controller as
 * events. Active takes a pointer into the farm page's data, fills the rows from it and then
 * follows the gem balance to enable or disable the buttons. A press plays an effect, raises its
 * event with the farm's id and afterwards redraws from the same data, which the controller has
 * brought up to date by then. The page neither charges nor raises a level itself.
 */
#include "screens/farm/upgrade/FarmGeneralizePanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kNextValueText = "187";
constexpr const char* kUnlockText = "188";
constexpr const char* kUpgradeText = "189";
constexpr const char* kResearchText = "192";
constexpr const char* kPurchasePowerText = "94923";
constexpr const char* kTradeSpeedText = "94112";
constexpr const char* kCropPriceText = "278";

void SetText(const Ref<MyText>& text, const std::string& id, std::string arg = "") {
    // An empty id leaves the widget's present text in place.
    if (text && !id.empty()) text->SetText(id, std::move(arg));
}

}  // namespace

FarmGeneralizePanel::FarmGeneralizePanel() : VoUIPage(TabPage{GamePath::FarmGeneralizePanel}) {}

FarmGeneralizePanel::Row FarmGeneralizePanel::FindRow(const char* costItemImg, const char* lvTxt, const char* nameTxt,
                                                      const char* desTxt, const char* curTxt, const char* nextTxt,
                                                      const char* titleTxt, const char* costNum, const char* arrowImg,
                                                      const char* isMaxLvImg, const char* lvUpBtn,
                                                      const char* content) const {
    // The values fill Row by position, so their order must match its fields. Seven neighbours are
    // all MyText, and two swapped there would still compile.
    return {Find<Image>(costItemImg), Find<MyText>(lvTxt),   Find<MyText>(nameTxt),   Find<MyText>(desTxt),
            Find<MyText>(curTxt),     Find<MyText>(nextTxt), Find<MyText>(titleTxt),  Find<MyText>(costNum),
            Find(arrowImg),           Find(isMaxLvImg),      Find<MyButton>(lvUpBtn), Find(content)};
}

void FarmGeneralizePanel::Awake(Ref<Node>) {
    customer = FindRow("customerLvUpCostItemImg", "customerLvTxt", "customerNameTxt", "customerDesTxt",
                       "curAddPowerTxt", "nextAddPowerTxt", "customerLvUpTitleTxt", "customerLvUpNum",
                       "purchasePowerArrowImg", "customerIsMaxLvImg", "customerLvUpBtn", "purchasePowerContent");
    farmer = FindRow("farmerLvUpCostItemImg", "farmerLvTxt", "farmerNameTxt", "farmerDesTxt", "curTradeSpeedTxt",
                     "nextTradeSpeedTxt", "farmerLvUpTitleTxt", "farmerLvUpNum", "tradeSpeedArrowImg",
                     "farmerIsMaxLvImg", "farmerLvUpBtn", "tradeSpeedContent");
    cropStrengthen = FindRow("cropStrengthenLvUpCostItemImg", "cropStrengthenLvTxt", "cropStrengthenNameTxt",
                             "cropStrengthenDesTxt", "curStrengthenPriceTxt", "nextStrengthenPriceTxt",
                             "cropStrengthenLvUpTitleTxt", "cropStrengthenLvUpNum", "strengthenPriceArrowImg",
                             "cropStrengthenIsMaxLvImg", "cropStrengthenLvUpBtn", "strengthenPriceContent");
    content = Find("content");
    fx_anniu_dianji = Find("fx_anniu_dianji");
}

void FarmGeneralizePanel::InitEventListener() {
    AddUIEventListener(customer.lvUpBtn, {this, &FarmGeneralizePanel::OnCustomerLvUpClick}, true);
    AddUIEventListener(farmer.lvUpBtn, {this, &FarmGeneralizePanel::OnFarmerLvUpClick}, true);
    AddUIEventListener(cropStrengthen.lvUpBtn, {this, &FarmGeneralizePanel::OnCropStrengthenLvUpClick}, true);
}

void FarmGeneralizePanel::Start() {
    for (const Row* row : {&customer, &farmer, &cropStrengthen}) {
        // Buttons and top-level badges stay hidden until RefreshRow knows which of the two a row
        // needs.
        SetShown(row->lvUpBtn, false);
        SetShown(row->isMaxLvImg, false);
    }
    SetShown(fx_anniu_dianji, false);
    // No farm is chosen until Active takes one from the page data.
    farmId = -1;
}

void FarmGeneralizePanel::Active() {
    VoUIPage::Active();
    const Ref<FarmUIData> page = _data().As<FarmUIData>();
    if (!page) return;
    if (page->isShowLvUpEffect) {
        if (fx_anniu_dianji) {
            // Switching the effect off and on again restarts it even if it was still active.
            fx_anniu_dianji->SetActive(false);
            fx_anniu_dianji->SetActive(true);
        }
        // The request is used up here, so opening the tab again does not replay the effect.
        page->isShowLvUpEffect = false;
    }
    if (content) {
        if (const Ref<RectTransform> box = content->Get<RectTransform>()) box->SetAnchoredPosition({0, 0});
    }
    // Set before the rows are drawn and the gems are followed, because RefreshRows and
    // RefreshLvUpBtnUI both return at once without it.
    data = &page->farmGeneralizeData;
    farmId = page->farmId;
    RefreshRows();
    // Active can run again without a Hide between, so the earlier subscription is ended before a
    // new one is made.
    disposable.Cancel();
    if (const Ptr<Observable<double>> gems = PlayerMgr::Instance().GetPropByItemType(Item::Gem)) {
        disposable = gems->Subscribe(this, &FarmGeneralizePanel::RefreshLvUpBtnUI);
    }
}

void FarmGeneralizePanel::RefreshRows() {
    if (!data) return;
    const FarmGeneralizeData& d = *data;
    // The text ids are held by reference, so these values serve for the length of the call and
    // must not be stored.
    RefreshRow(customer, {d.customerVipLv, d.customerNameId, d.customerVipDesId, kPurchasePowerText, d.curAddPower,
                          d.nextAddPower, kUnlockText, d.customerLvUpCostNum, d.customerLvIsMax});
    // The VIP workers are built like the VIP customers; their bonus is a quicker sale.
    RefreshRow(farmer, {d.farmerVipLv, d.farmerNameId, d.farmerVipDesId, kTradeSpeedText, d.curAddTradeSpeed,
                        d.nextAddTradeSpeed, kUnlockText, d.farmerLvUpCostNum, d.farmerLvIsMax});
    RefreshRow(cropStrengthen,
               {d.cropStrengthenLv, d.cropNameId, d.cropStrengthenDesId, kCropPriceText, d.curStrengthenPrice,
                d.nextStrengthenPrice, kResearchText, d.cropStrengthenLvUpCostNum, d.cropStrengthenLvIsMax});
}

void FarmGeneralizePanel::RefreshRow(const Row& row, const RowValues& values) {
    if (row.lvTxt) row.lvTxt->SetContent(ToText(values.lv));
    SetText(row.nameTxt, values.nameId);
    SetText(row.desTxt, values.desId);
    SetText(row.curTxt, values.curTextId, ToText(values.cur));
    // Level 0 means not bought yet and takes the row's own first title; later levels share one.
    // The customer row shows text 188 at level 0 and text 189 from level 1.
    SetText(row.titleTxt, values.lv == 0 ? values.firstTitleId : kUpgradeText);
    // The arrow, next value and button go together, and the badge takes their place at the top
    // level.
    SetShown(row.arrowImg, !values.isMax);
    SetShown(row.nextTxt, !values.isMax);
    SetShown(row.lvUpBtn, !values.isMax);
    SetShown(row.isMaxLvImg, values.isMax);
    // At the top level the next value and the cost are not read, so they need not hold anything
    // meaningful then.
    if (!values.isMax) {
        SetText(row.nextTxt, kNextValueText, ToText(values.next));
        if (row.costNum) row.costNum->SetContent(UnitUtils::ConvertToUnit(values.costNum, 0));
    }
    // Comes last, since the texts and the hidden parts above affect the space the row needs.
    if (row.content) Layout::Rebuild(*row.content);
}

void FarmGeneralizePanel::RefreshLvUpBtnUI(double gems) {
    if (!data) return;
    // Having exactly the cost is enough: at a cost of 50, 50 gems enable the button and 49 do not.
    // The top level needs no test here, as RefreshRow hides the button.
    if (customer.lvUpBtn) customer.lvUpBtn->SetInteractable(gems >= data->customerLvUpCostNum);
    if (farmer.lvUpBtn) farmer.lvUpBtn->SetInteractable(gems >= data->farmerLvUpCostNum);
    if (cropStrengthen.lvUpBtn) cropStrengthen.lvUpBtn->SetInteractable(gems >= data->cropStrengthenLvUpCostNum);
}

void FarmGeneralizePanel::Hide() {
    disposable.Cancel();
    SetShown(fx_anniu_dianji, false);
    VoUIPage::Hide();
}

void FarmGeneralizePanel::UIOnDestroy() {
    // Repeated from Hide for a page destroyed while still shown, whose callback must not outlive
    // it.
    disposable.Cancel();
    VoUIPage::UIOnDestroy();
}

void FarmGeneralizePanel::PlayClickEffect(const Ref<MyButton>& button) {
    // The rows share one effect node, which is moved to the pressed button before it plays.
    if (button) ReplayAt(fx_anniu_dianji, button->node->Position());
}

void FarmGeneralizePanel::AfterRequest() {
    // The controller shows no page after these levels, so the rows catch up with its data here.
    RefreshRows();
    // The gems drop during the charge, before the new cost is in the data, so a balance update at
    // that moment is measured against the old cost. With 300 gems, a level for 100 leaves 200,
    // which passes against 100 but must fail if the next level costs 250.
    RefreshLvUpBtnUI(PlayerMgr::Instance().GetItemNum(Item::Gem));
}

void FarmGeneralizePanel::OnCustomerLvUpClick() {
    // The effect answers the press itself and plays whether or not the level is then granted.
    PlayClickEffect(customer.lvUpBtn);
    FarmUIEvent::onCustomerVipLvUp.Raise(farmId);
    AfterRequest();
}

void FarmGeneralizePanel::OnFarmerLvUpClick() {
    PlayClickEffect(farmer.lvUpBtn);
    FarmUIEvent::onFarmerVipLvUp.Raise(farmId);
    AfterRequest();
}

void FarmGeneralizePanel::OnCropStrengthenLvUpClick() {
    PlayClickEffect(cropStrengthen.lvUpBtn);
    FarmUIEvent::onCropStrengthenLvUp.Raise(farmId);
    AfterRequest();
}

}  // namespace fm
