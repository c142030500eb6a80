// The three boost offers' pages.

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "foundation/names/GamePath.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/ads/BtnLoading.h"
#include "shop/boosts/VipChannelData.h"
#include "shop/boosts/VipChannelEvent.h"
#include "shop/boosts/VipChannelPanel.h"
#include "shop/boosts/VipTradeEvent.h"
#include "shop/boosts/VipTradePanel.h"
#include "shop/boosts/VipTrainCtrl.h"
#include "shop/boosts/VipTrainData.h"
#include "shop/boosts/VipTrainEvent.h"
#include "shop/boosts/VipTrainPanel.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kChannelText = "240";
constexpr const char* kTradeText = "243";
constexpr const char* kTrainText = "269";
constexpr const char* kWatchText = "83";
constexpr const char* kFreeText = "796";

}  // namespace

VipChannelPanel::VipChannelPanel() : VipOfferPanel(GamePath::VipChannelPanel) {}

// This calls VoUIPage::Active and not the direct base's version, so UpdateBuyAlready has to be
// called here as well.
void VipChannelPanel::Active() {
    VoUIPage::Active();
    const Ref<VipChannelData> data = _data().As<VipChannelData>();
    // The figures come from the record that the manager filled before the page was shown. Without
    // a record the description keeps its former text.
    if (data && effectDesTxt) effectDesTxt->SetText(kChannelText, ToText(data->effectTime), ToText(data->checkInTime));
    UpdateBuyAlready();
}

void VipChannelPanel::OnNoThanksBtnClick() {
    VipChannelEvent::onGiveUpAdAward.Raise();
    Hide();
}

// Listeners get onGiveUpAdAward first and onGetAdAward after it, so whoever hears both must cope
// with a decline just before the acceptance.
void VipChannelPanel::OnAdBtnClick() {
    // Taking the offer counts as declining it first: the cycle starts again before the ad.
    OnNoThanksBtnClick();
    VipChannelEvent::onGetAdAward.Raise();
    Hide();
}

VipTradePanel::VipTradePanel() : VipOfferPanel(GamePath::VipTradePanel) {}

// The text takes no figures, so this page does not read its record.
void VipTradePanel::Active() {
    VoUIPage::Active();
    if (effectDesTxt) effectDesTxt->SetText(kTradeText);
    UpdateBuyAlready();
}

void VipTradePanel::OnNoThanksBtnClick() {
    VipTradeEvent::onGiveUpAdAward.Raise();
    Hide();
}

// Only the acceptance is raised here. The controller hides the offer's button itself and calls for
// the next cycle once the ad has answered.
void VipTradePanel::OnAdBtnClick() {
    VipTradeEvent::onGetAdAward.Raise();
    Hide();
}

VipTrainPanel::VipTrainPanel() : VipOfferPanel(GamePath::VipTrainPanel) {}

// The base finds the shared widgets, including the ad button that Active uses; adTxt exists on
// this page alone.
void VipTrainPanel::Awake(Ref<Node> go) {
    VipOfferPanel::Awake(go);
    adTxt = Find<MyText>("adTxt");
}

void VipTrainPanel::Active() {
    VoUIPage::Active();
    // The record is kept in a field because OnAdBtnClick needs its customer count later.
    data = _data().As<VipTrainData>();
    // The text quotes trainnum[0], the same entry that VipTrainCtrl passes on when it calls the
    // train. Change both together.
    if (effectDesTxt) effectDesTxt->SetText(kTrainText, ToText(ValueClass::trainnum[0]));
    // A key that was never stored reads as 0 and means free. VipTrainCtrl::OnGetAdAward makes the
    // same test and stores 1 after the first train, so the page must keep to the same key and
    // default. It is read at each showing, so the next one after that asks for an ad.
    const bool free = ISave::GetInt(VipTrainCtrl::kFirstTrainFreeKey, 0) == 0;
    if (adTxt) adTxt->SetText(free ? kFreeText : kWatchText);
    // A free train needs no ad, so its button shows no ad's mark.
    if (const Ref<Node> mark = adBtn ? adBtn->node->Descendant("icon") : nullptr) mark->SetActive(!free);
    const Ref<BtnLoading> loading = adBtn ? adBtn->node->Get<BtnLoading>() : nullptr;
    if (loading) {
        if (free) {
            loading->HiddenLoading();
        } else {
            loading->ShowLoading();
        }
    }
    UpdateBuyAlready();
}

void VipTrainPanel::OnNoThanksBtnClick() {
    VipTrainEvent::onGiveUpAdAward.Raise();
    Hide();
}

void VipTrainPanel::OnAdBtnClick() {
    // Without a record there is no count to send, so the page closes and no train is asked for.
    if (data) VipTrainEvent::onGetAdAward.Raise(data->customerCount);
    Hide();
}

}  // namespace fm
