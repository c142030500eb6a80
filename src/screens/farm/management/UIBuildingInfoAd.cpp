// The campaign page: four campaigns to choose from, and the one that runs.

#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "foundation/save/ISave.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/management/UIBuildingInfo.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kRateTextId = "1113";
constexpr const char* kRunningTextId = "1114";
constexpr const char* kDurationTextId = "234";
/// The upgrade card that lengthens campaigns, in minutes.
constexpr int kCampaignMinutesCard = 6;
constexpr float kSecondsPerMinute = 60;

// Adds the upgrade card's minutes to the row's own, so a timeLimit of 10 with 5 more gives 15.
// BtnBuy turns that into 900 seconds for the main screen.
float Minutes(const AdActivityConfig& row) {
    return Data::GetOtherUpgradeAdd(kCampaignMinutesCard) + row.timeLimit;
}

}  // namespace

// Defined beside the build list with external linkage, so both signatures must stay the same or
// the link fails.
void ShowAffordable(const Ref<MyButton>& button, double price);

Ptr<const AdActivityConfig> UIBuildingInfo::AdRow(int position) const {
    // The range check lets callers pass hasBuyId as it is: -1 gives null. The pointer leads into
    // config, so it must not be kept across a change of that table.
    return position >= 0 && position < config.Count() ? &config[position] : nullptr;
}

// Worked out anew at each call, so the price follows income: 200 a minute with a costNumCoef of 5
// makes 1000 coins.
double UIBuildingInfo::AdPrice(const AdActivityConfig& row) {
    return Data::saleMin * row.costNumCoef;
}

void UIBuildingInfo::SelectAd(int id) {
    selectId = id;
    UpdateAdDes();
}

void UIBuildingInfo::BtnAd1() {
    SelectAd(1);
    UIGuide::ComeUIAdBtn1(btnBuy ? btnBuy->node : nullptr);
}

void UIBuildingInfo::UpdateAdDes() {
    // A hidden page is left as it was, so it has to be filled again when it shows.
    if (!node->IsActiveInHierarchy()) return;
    const Ptr<const AdActivityConfig> row = AdRow(selectId);
    if (!row) return;
    for (int i = 0; i < selectIma.Count(); ++i) {
        if (selectIma[i]) selectIma[i]->SetActive(i == selectId);
    }
    if (adType) adType->SetText(row->nameId);
    if (addCustomer) addCustomer->SetText(kRateTextId, ToText(row->addPassengerRate));
    if (addTime) addTime->SetText(kDurationTextId, ToText(Minutes(*row)));
    const double price = AdPrice(*row);
    if (need) need->SetContent(UnitUtils::ConvertToUnit(price, 2));
    ShowAffordable(btnBuy, price);

    const Ptr<const AdActivityConfig> running = AdRow(hasBuyId);
    // The running campaign's rate wins over the chosen one's; with none running, the choice is
    // shown.
    if (addMini) addMini->SetContent(ToText((running ? running : row)->addPassengerRate));
    // Tested on the id and not on the row, so an id without a row still hides the buy button.
    const bool runs = hasBuyId != -1;
    if (btnBuy) btnBuy->node->SetActive(!runs);
    if (curTypeNode) curTypeNode->SetActive(runs);
    if (timeMini) timeMini->node->SetActive(runs);
    if (!runs) {
        if (progress) progress->SetValue(0);
        return;
    }
    if (curType && running) curType->SetText(kRunningTextId, ToText(running->addPassengerRate));
}

void UIBuildingInfo::BtnBuy() {
    if (fx_dianji_ui) {
        fx_dianji_ui->SetActive(false);
        fx_dianji_ui->SetActive(true);
    }
    if (selectId < 0) return;
    const Ptr<const AdActivityConfig> row = AdRow(selectId);
    // One campaign at a time: the button is hidden while one runs, and a press that slips through changes nothing.
    if (!row || hasBuyId != -1) return;
    // Payment is the last check, because nothing after it can refuse the purchase.
    if (!PlayerMgr::Instance().CostItem(Item::Coin, AdPrice(*row))) return;
    // Set before the refreshes below, which read it to tell that a campaign runs.
    hasBuyId = selectId;
    UIMainMenuPanel::AddAdTime(selectId, Minutes(*row) * kSecondsPerMinute);
    ISave::SetInt(kHasBuyAdIdKey, hasBuyId);
    UpdateAdDes();
    UIGuide::ComeUIAdBtn2(btnClose ? btnClose->node : nullptr);
    UpdateRedPoint();
}

}  // namespace fm
