// The rows of the farm upgrade page: each shows its level, what the next one costs, and whether it can be bought.

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/FarmUpgradePanel.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// These are ids of texts in the language tables, not numbers to calculate with; the value to show
// is passed beside them.
constexpr const char* kLevelText = "30";
constexpr const char* kPerMinuteText = "33";
constexpr const char* kMultipleText = "35";
constexpr const char* kWorkersNeededText = "315";
constexpr const char* kStockText = "673";
constexpr const char* kStockPlentyText = "674";
constexpr const char* kSecondsText = "94109";
constexpr const char* kPriceLevelNeededText = "94110";
constexpr const char* kReceptionistLevelNeededText = "94111";

// Both bounds are exclusive in RefreshStock: 101 shows the plenty text and 100 still the number,
// while 9 is red and 10 is plain.
constexpr int kStockPlenty = 100;
constexpr int kStockLow = 10;
// Costs and per-minute rates use two decimals; the current and next price use three, so that a
// small step between them can still be seen.
constexpr int kAmountDecimals = 2;
constexpr int kPriceDecimals = 3;

// The faces of a level button, in `SpriteMgr::btnState`.
constexpr int kFaceAffordable = 0;
// An index into btnState, so the order of the sprites there must agree with it.
constexpr int kFaceShort = 4;

void SetContent(const Ref<MyText>& text, std::string content) {
    if (text) text->SetContent(std::move(content));
}

void SetText(const Ref<MyText>& text, const char* id, std::string arg = "") {
    if (text) text->SetText(id, std::move(arg));
}

/// Usable and leaf-green, or not and stone-grey.
void SetButtonState(const Ref<MyButton>& button, const Ref<Image>& face, bool usable) {
    // Usability is set even when the sprites are missing or too few; only the change of face is
    // then left out.
    if (button) button->SetInteractable(usable);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const int index = usable ? kFaceAffordable : kFaceShort;
    if (face && sprites && sprites->btnState.HasIndex(index)) face->SetSprite(sprites->btnState[index]);
}

double Coins() {
    return PlayerMgr::Instance().GetItemNum(Item::Coin);
}

// Rounds to a fixed two decimals, so 1.5 reads 1.50 and 0.456 reads 0.46.
std::string Seconds(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

}  // namespace

// Can be called before the page has data and then does nothing. It sets priceCanLvUp, which the
// click handler and RefreshLvUpBtnUI rely on.
void FarmUpgradePanel::RefreshPriceInfoUI() {
    if (!data) return;
    // A limit of -1 means no further workers are needed; another value is the number put into the
    // tip. Unlike the receptionist and worker flags, this one ignores the top level, where hiding
    // the button does the job.
    priceCanLvUp = data->priceFarmerLimitLv == -1;
    SetShown(priceLvTipBg, !priceCanLvUp && !data->priceIsMaxLv);
    if (!priceCanLvUp) SetText(priceLvTipTxt, kWorkersNeededText, ToText(data->priceFarmerLimitLv));
    // Needs both conditions, so a wealthy player still sees a grey button while workers are
    // missing.
    SetButtonState(priceLvUpBtn, priceLvUpBtnImg, priceCanLvUp && Coins() >= data->priceLvUpNum);
    SetText(saleTxt, kPerMinuteText, UnitUtils::ConvertToUnit(data->saleSpeed, kAmountDecimals));
    RefreshStock();
    if (cropIconImg && !data->cropIconName.empty()) {
        cropIconImg->SetSprite(SpriteUtil::GetSpriteByName(data->cropIconName));
        // The tile's picture stays clear until it has something to show.
        cropIconImg->color = Color{};
    }
    SetText(priceLvTxt, kLevelText, ToText(data->priceLv));
    if (cropNameTxt && !data->cropNameId.empty()) cropNameTxt->SetText(data->cropNameId);
    if (cropDesTxt && !data->cropDesId.empty()) cropDesTxt->SetText(data->cropDesId);
    SetContent(curPriceTxt, UnitUtils::ConvertToUnit(data->curPrice, kPriceDecimals));

    const bool max = data->priceIsMaxLv;
    SetShown(arrowImg, !max);
    SetShown(nextPriceTxt, !max);
    // While the workers fall short, the tip lies over the button, which stays unusable beneath it.
    SetShown(priceLvUpBtn, !max);
    SetShown(priceIsMaxLvImg, max);
    // At the top level the two texts keep their old content, which is not seen because the next
    // price and the button are hidden.
    if (!max) {
        SetContent(nextPriceTxt, UnitUtils::ConvertToUnit(data->nextPrice, kPriceDecimals));
        SetContent(priceLvUpNum, UnitUtils::ConvertToUnit(data->priceLvUpNum, kAmountDecimals));
    }
    // This method runs again every second; without the check it would make the slider jump to its
    // end value in the middle of a refill.
    if (lvProgressSld && !barsTween_.IsPlaying()) lvProgressSld->SetValue(data->curPriceLvProgress);
    RefreshMultiple();
    // Comes after the texts are set, as their new widths decide the layout.
    if (priceContent) Layout::Rebuild(*priceContent);
}

void FarmUpgradePanel::RefreshStock() {
    if (!stockTex) return;
    // A farm id with no entry, such as the initial -1, counts as a stock of 0 and is shown in red.
    const int stock = IGame::stock.HasIndex(farmId) ? IGame::stock[farmId] : 0;
    const std::string label = GameManager::GetCurrentLanguageText(kStockText);
    if (stock > kStockPlenty) {
        stockTex->SetText(kStockPlentyText);
    } else if (stock < kStockLow) {
        stockTex->SetContent("<color=red>" + label + ToText(stock) + "</color>");
    } else {
        stockTex->SetContent(label + ToText(stock));
    }
}

void FarmUpgradePanel::RefreshMultiple() {
    // Reads data unchecked; its caller RefreshPriceInfoUI has already returned if it is null.
    const double multiple = data->curIncomeMutiple;
    // A whole multiple drops its decimals: 2 reads 2, while 1.5 reads 1.50.
    const bool whole = multiple == std::floor(multiple);
    SetText(curIncomeMutipleTxt, kMultipleText,
            whole ? fmt::format("{:.0f}", multiple) : fmt::format("{:.2f}", multiple));
}

// Needs data to be set. It decides between top mark, button and tip, of which exactly one is
// shown, and leaves the button's face to RefreshLvUpBtnUI.
void FarmUpgradePanel::RefreshWaiterInfoUI() {
    SetContent(waiterCountTxt, ToText(data->waiterCount));
    const bool max = data->waiterIsMaxLv;
    // The next receptionist waits for the workers it needs; until then a tip stands where the button would.
    waiterCanLvUp = !max && data->farmerLimitLv == -1;
    SetShown(waiterIsMaxLvImg, max);
    SetShown(waiterLvUpBtn, waiterCanLvUp);
    SetShown(waiterLvTipBg, !max && !waiterCanLvUp);
    if (!max && !waiterCanLvUp) SetText(waiterLvTipTxt, kWorkersNeededText, ToText(data->farmerLimitLv));
    if (!max) SetContent(waiterLvUpNum, UnitUtils::ConvertToUnit(data->waiterLvUpNum, kAmountDecimals));
    // preWaiterCount is passed by reference and brought up to the new count, so the next refresh
    // lights only later arrivals.
    LightFigures(waiterHumanFillLst, waiterHumanLightLst, data->waiterCount, preWaiterCount);
    ShowFigurePlaces(waiterHumanFillLst, data->waiterCount, max);
}

void FarmUpgradePanel::RefreshTradeInfoUI() {
    // The widgets are matched to BarRow by position, so this order must follow the struct's. The
    // seconds come from Data by farm id, the rest from the page's data.
    RefreshBarRow({tradeTimeTxt, tradeLvUpBtn, tradeLvUpBtnImg, tradeIsMaxLvImg, tradeLvProgressImg, tradeLvUpNum},
                  Data::GetFarmTradeTime(farmId), data->tranIsMaxLv, data->curTradeLvProgress, data->tranLvUpNum);
}

void FarmUpgradePanel::RefreshFarmerInfoUI() {
    SetText(productTxt, kPerMinuteText, UnitUtils::ConvertToUnit(data->productTotalSpeed, kAmountDecimals));
    SetContent(farmerCountTxt, ToText(data->farmerCount));
    const bool max = data->farmerIsMaxLv;
    // The next worker waits for the price and receptionist levels it needs, as the controller does.
    const bool priceShort = data->priceLimitLv != -1;
    const bool waiterShort = data->waiterLimitLv != -1;
    // Either shortage alone is enough to hold the worker back.
    farmerCanLvUp = !max && !priceShort && !waiterShort;
    SetShown(farmerIsMaxLvImg, max);
    SetShown(farmerLvUpBtn, farmerCanLvUp);
    SetShown(farmerLvTipBg, !max && !farmerCanLvUp);
    // Only one reason fits in the tip, and the price goes first. With priceLimitLv 20 and
    // waiterLimitLv 3 it asks for price level 20, and for receptionist level 3 once the price is
    // no longer short.
    if (!max && priceShort) {
        SetText(farmerLvTipTxt, kPriceLevelNeededText, ToText(data->priceLimitLv));
    } else if (!max && waiterShort) {
        SetText(farmerLvTipTxt, kReceptionistLevelNeededText, ToText(data->waiterLimitLv));
    }
    if (!max) SetContent(farmerLvUpNum, UnitUtils::ConvertToUnit(data->farmerLvUpNum, kAmountDecimals));
    LightFigures(farmerHumanFillLst, farmerHumanLightLst, data->farmerCount, preFarmerCount);
    ShowFigurePlaces(farmerHumanFillLst, data->farmerCount, max);
}

void FarmUpgradePanel::RefreshProductSpeedInfoUI() {
    // Same widget order as in the sale time row; only the fields and the time looked up differ.
    RefreshBarRow({productSpeedTxt, productSpeedLvUpBtn, productSpeedLvUpBtnImg, productSpeedIsMaxLvImg,
                   productSpeedLvProgressImg, productSpeedLvUpNum},
                  Data::GetFarmProductTime(farmId), data->productSpeedIsMaxLv, data->curProductSpeedLvProgress,
                  data->productSpeedLvUpNum);
}

// Shared by the two rows that wait for no other level, so the button depends only on the top level
// and the coins.
void FarmUpgradePanel::RefreshBarRow(const BarRow& row, float seconds, bool max, float progress, double price) {
    SetText(row.timeTxt, kSecondsText, Seconds(seconds));
    SetShown(row.button, !max);
    SetShown(row.maxMark, max);
    // AnimateBars owns the bar while its tween plays; writing here would cut the refill short.
    if (row.bar && !barsTween_.IsPlaying()) row.bar->fillAmount = progress;
    if (!max) SetContent(row.price, UnitUtils::ConvertToUnit(price, kAmountDecimals));
    SetButtonState(row.button, row.face, Coins() >= price);
}

// Runs on each coin change and at the end of Active. It changes only usability and face, never
// which buttons are shown.
void FarmUpgradePanel::RefreshLvUpBtnUI(double coins) {
    if (!data) return;
    // A blocked row is skipped, so that new coins cannot make its button usable. Having exactly
    // the price is enough: 500 coins buy a level that costs 500, and 499 do not.
    if (priceCanLvUp) SetButtonState(priceLvUpBtn, priceLvUpBtnImg, coins >= data->priceLvUpNum);
    if (waiterCanLvUp) SetButtonState(waiterLvUpBtn, waiterLvUpBtnImg, coins >= data->waiterLvUpNum);
    if (farmerCanLvUp) SetButtonState(farmerLvUpBtn, farmerLvUpBtnImg, coins >= data->farmerLvUpNum);
    // These two rows have no flag, so the coins alone decide; at the top level the change lands on
    // a hidden button.
    SetButtonState(tradeLvUpBtn, tradeLvUpBtnImg, coins >= data->tranLvUpNum);
    SetButtonState(productSpeedLvUpBtn, productSpeedLvUpBtnImg, coins >= data->productSpeedLvUpNum);
}

}  // namespace fm
