#include "screens/farm/upgrade/FarmUpgradePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/SpriteMgr.h"
#include "foundation/util/SpriteUtil.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/main/tasks/TaskMgr.h"
#include "state/Data.h"
#include "state/GameManager.h"
#include "state/IGame.h"
#include "state/config/records/FarmConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kCostTag = "FarmUIPanel";
constexpr const char* kLevelText = "30";
constexpr const char* kPerMinuteText = "33";
constexpr const char* kMultipleText = "35";
constexpr const char* kWorkersNeededText = "315";
constexpr const char* kStockText = "673";
constexpr const char* kStockPlentyText = "674";
constexpr const char* kSecondsText = "94109";
constexpr const char* kPriceLevelNeededText = "94110";
constexpr const char* kReceptionistLevelNeededText = "94111";
/// The tip of a grade that belongs to a later world.
constexpr const char* kLaterWorldText = "1746";
constexpr int kTaskPriceLevel = 1;

constexpr int kStockPlenty = 100;
constexpr int kStockLow = 10;
constexpr int kAmountDecimals = 2;
constexpr int kPriceDecimals = 3;

// The faces of a level button, in `SpriteMgr::btnState`.
constexpr int kFaceAffordable = 0;
constexpr int kFaceShort = 4;

// A new figure glows up, then settles, one after the other.
constexpr float kFigureStagger = 0.1f;
constexpr float kFigureGlow = 0.7f;
constexpr float kFigureGrow = 1.15f;
constexpr float kFigureRise = 0.3f;
constexpr float kFigureSettle = 0.15f;

// A bar flashes white and blue when its level is pressed.
constexpr float kFlashSeconds = 0.05f;
constexpr Color kFlashBar{98 / 255.0f, 117 / 255.0f, 250 / 255.0f};
constexpr Color kRestingBar{78 / 255.0f, 100 / 255.0f, 251 / 255.0f};
constexpr Vec3 kCursorOffset{0, -0.02f, 0};
constexpr float kBarRefill = 0.5f;

void SetContent(const Ref<MyText>& text, std::string content) {
    if (text) text->SetContent(std::move(content));
}

void SetText(const Ref<MyText>& text, const char* id, std::string arg = "") {
    if (text) text->SetText(id, std::move(arg));
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetFill(const Ref<Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}

/// Usable and leaf-green, or not and stone-grey.
void SetButtonState(const Ref<MyButton>& button, const Ref<Image>& face, bool usable) {
    if (button) button->SetInteractable(usable);
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const int index = usable ? kFaceAffordable : kFaceShort;
    if (face && sprites && sprites->btnState.HasIndex(index)) face->SetSprite(sprites->btnState[index]);
}

double Coins() {
    return PlayerMgr::Instance().GetItemNum(Item::Coin);
}

std::string Seconds(float seconds) {
    return fmt::format("{:.2f}", seconds);
}

}  // namespace

FarmUpgradePanel::FarmUpgradePanel() : VoUIPage(TabPage{GamePath::FarmUpgradePanel}) {}

void FarmUpgradePanel::Awake(Ref<Node>) {
    saleIconImg = Find<Image>("saleIconImg");
    cropIconImg = Find<Image>("cropIconImg");
    priceLvUpCostItemImg = Find<Image>("priceLvUpCostItemImg");
    waiterLvUpCostItemImg = Find<Image>("waiterLvUpCostItemImg");
    farmerLvUpCostItemImg = Find<Image>("farmerLvUpCostItemImg");
    tradeIconImg = Find<Image>("tradeIconImg");
    tradeLvUpCostItemImg = Find<Image>("tradeLvUpCostItemImg");
    productIconImg = Find<Image>("productIconImg");
    productSpeedLvUpCostItemImg = Find<Image>("productSpeedLvUpCostItemImg");
    arrowImg = Find<Image>("arrowImg");
    tradeLvProgressImg = Find<Image>("tradeLvProgressImg");
    productSpeedLvProgressImg = Find<Image>("productSpeedLvProgressImg");
    tradeLvProgressLight = Find<Image>("tradeLvProgressLight");
    productSpeedLvProgressLight = Find<Image>("productSpeedLvProgressLight");

    saleTxt = Find<MyText>("saleTxt");
    priceLvTxt = Find<MyText>("priceLvTxt");
    cropNameTxt = Find<MyText>("cropNameTxt");
    cropDesTxt = Find<MyText>("cropDesTxt");
    curPriceTxt = Find<MyText>("curPriceTxt");
    nextPriceTxt = Find<MyText>("nextPriceTxt");
    priceLvUpNum = Find<MyText>("priceLvUpNum");
    curIncomeMutipleTxt = Find<MyText>("curIncomeMutipleTxt");
    waiterCountTxt = Find<MyText>("waiterCountTxt");
    waiterLvUpNum = Find<MyText>("waiterLvUpNum");
    tradeTimeTxt = Find<MyText>("tradeTimeTxt");
    tradeLvUpNum = Find<MyText>("tradeLvUpNum");
    farmerLvUpNum = Find<MyText>("farmerLvUpNum");
    productTxt = Find<MyText>("productTxt");
    productSpeedLvUpNum = Find<MyText>("productSpeedLvUpNum");
    farmerCountTxt = Find<MyText>("farmerCountTxt");
    productSpeedTxt = Find<MyText>("productSpeedTxt");
    waiterLvTipTxt = Find<MyText>("waiterLvTipTxt");
    farmerLvTipTxt = Find<MyText>("farmerLvTipTxt");
    priceLvTipTxt = Find<MyText>("priceLvTipTxt");

    saleStateBg = Find("saleStateBg");
    priceIsMaxLvImg = Find("priceIsMaxLvImg");
    waiterIsMaxLvImg = Find("waiterIsMaxLvImg");
    tradeIsMaxLvImg = Find("tradeIsMaxLvImg");
    farmerIsMaxLvImg = Find("farmerIsMaxLvImg");
    productStateBg = Find("productStateBg");
    productSpeedIsMaxLvImg = Find("productSpeedIsMaxLvImg");
    waiterLvTipBg = Find("waiterLvTipBg");
    farmerLvTipBg = Find("farmerLvTipBg");
    priceLvTipBg = Find("priceLvTipBg");
    waiterHumanContent = Find("waiterHumanContent");
    farmerHumanContent = Find("farmerHumanContent");
    priceContent = Find("priceContent");

    priceLvUpBtn = Find<MyButton>("priceLvUpBtn");
    waiterLvUpBtn = Find<MyButton>("waiterLvUpBtn");
    tradeLvUpBtn = Find<MyButton>("tradeLvUpBtn");
    farmerLvUpBtn = Find<MyButton>("farmerLvUpBtn");
    productSpeedLvUpBtn = Find<MyButton>("productSpeedLvUpBtn");
    priceLvUpBtnImg = Find<Image>("priceLvUpBtn");
    waiterLvUpBtnImg = Find<Image>("waiterLvUpBtn");
    tradeLvUpBtnImg = Find<Image>("tradeLvUpBtn");
    farmerLvUpBtnImg = Find<Image>("farmerLvUpBtn");
    productSpeedLvUpBtnImg = Find<Image>("productSpeedLvUpBtn");
    lvProgressSld = Find<Slider>("lvProgressSld");

    fx_anniu_dianji = Find("fx_anniu_dianji");
    fx_jindutiao_qianjing1 = Find("fx_jindutiao_qianjing1");
    fx_jindutiao_qianjing2 = Find("fx_jindutiao_qianjing2");
    waiter_fx_shuzi_bianhuan_01 = Find("waiter_fx_shuzi_bianhuan_01");
    farmer_fx_shuzi_bianhuan_01 = Find("farmer_fx_shuzi_bianhuan_01");
    fx_yachi_shanguang_02 = Find("fx_yachi_shanguang_02");
    stockTex = Find<MyText>("stockTxt");
    guidePress = Find<MyText>("guidePress");
}

void FarmUpgradePanel::InitEventListener() {
    AddUIEventListener(priceLvUpBtn, {this, &FarmUpgradePanel::OnPriceLvUpClick}, true);
    AddUIEventListener(waiterLvUpBtn, {this, &FarmUpgradePanel::OnWaiterLvUpClick}, true);
    AddUIEventListener(tradeLvUpBtn, {this, &FarmUpgradePanel::OnTradeLvUpClick}, true);
    AddUIEventListener(farmerLvUpBtn, {this, &FarmUpgradePanel::OnFarmerLvUpClick}, true);
    AddUIEventListener(productSpeedLvUpBtn, {this, &FarmUpgradePanel::OnProductSpeedLvUpClick}, true);
}

void FarmUpgradePanel::Start() {
    for (const Ref<Node>& node :
         {saleStateBg, productStateBg, priceIsMaxLvImg, waiterIsMaxLvImg, tradeIsMaxLvImg, farmerIsMaxLvImg,
          productSpeedIsMaxLvImg, waiterLvTipBg, farmerLvTipBg, priceLvTipBg, fx_anniu_dianji, fx_jindutiao_qianjing1,
          fx_jindutiao_qianjing2, waiter_fx_shuzi_bianhuan_01, farmer_fx_shuzi_bianhuan_01, fx_yachi_shanguang_02}) {
        SetShown(node, false);
    }
    for (const Ref<MyButton>& button :
         {priceLvUpBtn, waiterLvUpBtn, tradeLvUpBtn, farmerLvUpBtn, productSpeedLvUpBtn}) {
        SetShown(button, false);
    }
    SetAlpha(tradeLvProgressLight, 0);
    SetAlpha(productSpeedLvProgressLight, 0);
    farmId = -1;
    if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
        disposable2 = coins->Subscribe(this, &FarmUpgradePanel::RefreshLvUpBtnUI);
    }
    SetFill(tradeLvProgressImg, 0);
    SetFill(productSpeedLvProgressImg, 0);
    waiterCanLvUp = farmerCanLvUp = priceCanLvUp = false;
    CollectFigures(waiterHumanContent, waiterHumanFillLst, waiterHumanLightLst);
    CollectFigures(farmerHumanContent, farmerHumanFillLst, farmerHumanLightLst);
}

void FarmUpgradePanel::CollectFigures(const Ref<Node>& content, List<Ref<Node>>& fills, List<Ref<Node>>& lights) {
    fills.clear();
    lights.clear();
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Ref<Node> figure = content->Child(i);
        if (figure->ChildCount() < 2) continue;
        fills.push_back(figure->Child(0));
        lights.push_back(figure->Child(1));
        SetAlpha(figure->Child(1)->Get<Image>(), 0);
    }
}

void FarmUpgradePanel::Active() {
    VoUIPage::Active();
    const Ref<FarmUIData> page = _data().As<FarmUIData>();
    if (!page) return;
    if (page->isShowLvUpEffect) {
        const double now = Time::Real();
        if (effectTime < 0 || now - effectTime >= effectTimeMax) {
            effectTime = static_cast<float>(now);
            Replay(fx_anniu_dianji);
        }
        page->isShowLvUpEffect = false;
    }
    if (page->isShowCropIconChangeEffect) {
        Replay(fx_yachi_shanguang_02);
        page->isShowCropIconChangeEffect = false;
    }
    data = &page->farmUpgradeData;
    farmId = page->farmId;
    RefreshPriceInfoUI();
    RefreshWaiterInfoUI();
    RefreshTradeInfoUI();
    RefreshFarmerInfoUI();
    RefreshProductSpeedInfoUI();
    RefreshLvUpBtnUI(Coins());
}

void FarmUpgradePanel::Hide() {
    preWaiterCount = 0;
    preFarmerCount = 0;
    barsTween_.Kill();
    VoUIPage::Hide();
}

void FarmUpgradePanel::UIOnDestroy() {
    disposable.Cancel();
    disposable2.Cancel();
    disposable3.Cancel();
    barsTween_.Kill();
    VoUIPage::UIOnDestroy();
}

// The rows.

void FarmUpgradePanel::RefreshPriceInfoUI() {
    if (!data) return;
    priceCanLvUp = data->priceFarmerLimitLv == -1;
    SetShown(priceLvTipBg, !priceCanLvUp && !data->priceIsMaxLv);
    if (!priceCanLvUp) SetText(priceLvTipTxt, kWorkersNeededText, ToText(data->priceFarmerLimitLv));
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
    if (!max) {
        SetContent(nextPriceTxt, UnitUtils::ConvertToUnit(data->nextPrice, kPriceDecimals));
        SetContent(priceLvUpNum, UnitUtils::ConvertToUnit(data->priceLvUpNum, kAmountDecimals));
    }
    if (lvProgressSld && !barsTween_.IsPlaying()) lvProgressSld->SetValue(data->curPriceLvProgress);
    RefreshMultiple();
    if (priceContent) Layout::Rebuild(*priceContent);
}

void FarmUpgradePanel::RefreshStock() {
    if (!stockTex) return;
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
    const double multiple = data->curIncomeMutiple;
    const bool whole = multiple == std::floor(multiple);
    SetText(curIncomeMutipleTxt, kMultipleText,
            whole ? fmt::format("{:.0f}", multiple) : fmt::format("{:.2f}", multiple));
}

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
    LightFigures(waiterHumanFillLst, waiterHumanLightLst, data->waiterCount, preWaiterCount);
    ShowFigurePlaces(waiterHumanFillLst, data->waiterCount, max);
}

void FarmUpgradePanel::RefreshTradeInfoUI() {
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
    farmerCanLvUp = !max && !priceShort && !waiterShort;
    SetShown(farmerIsMaxLvImg, max);
    SetShown(farmerLvUpBtn, farmerCanLvUp);
    SetShown(farmerLvTipBg, !max && !farmerCanLvUp);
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
    RefreshBarRow({productSpeedTxt, productSpeedLvUpBtn, productSpeedLvUpBtnImg, productSpeedIsMaxLvImg,
                   productSpeedLvProgressImg, productSpeedLvUpNum},
                  Data::GetFarmProductTime(farmId), data->productSpeedIsMaxLv, data->curProductSpeedLvProgress,
                  data->productSpeedLvUpNum);
}

void FarmUpgradePanel::RefreshBarRow(const BarRow& row, float seconds, bool max, float progress, double price) {
    SetText(row.timeTxt, kSecondsText, Seconds(seconds));
    SetShown(row.button, !max);
    SetShown(row.maxMark, max);
    if (!barsTween_.IsPlaying()) SetFill(row.bar, progress);
    if (!max) SetContent(row.price, UnitUtils::ConvertToUnit(price, kAmountDecimals));
    SetButtonState(row.button, row.face, Coins() >= price);
}

void FarmUpgradePanel::RefreshLvUpBtnUI(double coins) {
    if (!data) return;
    if (priceCanLvUp) SetButtonState(priceLvUpBtn, priceLvUpBtnImg, coins >= data->priceLvUpNum);
    if (waiterCanLvUp) SetButtonState(waiterLvUpBtn, waiterLvUpBtnImg, coins >= data->waiterLvUpNum);
    if (farmerCanLvUp) SetButtonState(farmerLvUpBtn, farmerLvUpBtnImg, coins >= data->farmerLvUpNum);
    SetButtonState(tradeLvUpBtn, tradeLvUpBtnImg, coins >= data->tranLvUpNum);
    SetButtonState(productSpeedLvUpBtn, productSpeedLvUpBtnImg, coins >= data->productSpeedLvUpNum);
}

// The figures.

void FarmUpgradePanel::LightFigures(const List<Ref<Node>>& fills, const List<Ref<Node>>& lights, int count,
                                    int& litCount) {
    if (count == litCount) return;
    for (int i = 0; i < fills.Count(); ++i) SetShown(fills[i], i < count);
    int order = 0;
    for (int j = litCount; j < count && j < lights.Count(); ++j, ++order) {
        const Ref<Node> light = lights[j];
        const Ref<Image> glow = light->Get<Image>();
        const Ref<Node> fill = fills[j];
        if (!glow) continue;
        Sequence::Create(this)
            .AppendInterval(static_cast<float>(order) * kFigureStagger)
            .Append(Tween::Fade(glow, kFigureGlow, kFigureRise).SetEase(Ease::Linear))
            .Join(Tween::Scale(light, kFigureGrow, kFigureRise).SetEase(Ease::Linear))
            .Append(Tween::Fade(glow, 0, kFigureSettle))
            .Join(Tween::Scale(light, 1, kFigureSettle))
            .AppendCallback([fill] { SetShown(fill, true); });
    }
    litCount = count;
}

void FarmUpgradePanel::ShowFigurePlaces(const List<Ref<Node>>& fills, int count, bool max) {
    // At the top level no one else will come, so grey places would promise what cannot be bought.
    for (int i = 0; i < fills.Count(); ++i) SetShown(fills[i]->Parent(), !max || i < count);
}

// The effects.

void FarmUpgradePanel::PlayClickEffect(const Ref<MyButton>& button) {
    if (button) ReplayAt(fx_anniu_dianji, button->node->Position());
}

void FarmUpgradePanel::FlashBar(const Ref<Image>& bar, const Ref<Image>& light) {
    if (!bar || !light) return;
    Sequence::Create(this)
        .Append(Tween::Fade(light, 1, kFlashSeconds))
        .Join(Tween::Tint(bar, kFlashBar, kFlashSeconds))
        .Append(Tween::Fade(light, 0, kFlashSeconds))
        .Join(Tween::Tint(bar, kRestingBar, kFlashSeconds));
    ReplayAt(fx_jindutiao_qianjing2, bar->node->Position() + kCursorOffset);
}

void FarmUpgradePanel::AnimateBars() {
    if (!data) return;
    barsTween_.Kill();
    if (lvProgressSld) lvProgressSld->SetValue(0);
    SetFill(tradeLvProgressImg, 0);
    SetFill(productSpeedLvProgressImg, 0);
    Sequence bars = Sequence::Create(this);
    if (lvProgressSld) bars = bars.Join(Tween::Slide(lvProgressSld, data->curPriceLvProgress, kBarRefill));
    if (tradeLvProgressImg) bars = bars.Join(Tween::Fill(tradeLvProgressImg, data->curTradeLvProgress, kBarRefill));
    if (productSpeedLvProgressImg) {
        bars = bars.Join(Tween::Fill(productSpeedLvProgressImg, data->curProductSpeedLvProgress, kBarRefill));
    }
    barsTween_ = bars;
}

// The buttons.

bool FarmUpgradePanel::PriceGradeOpen() const {
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    if (!farm) return false;
    const auto grade = FarmGridMgr::Instance().GetPriceGradeConfig(farmId, farm->priceGrade);
    return !grade || IGame::worldIdCur >= grade->shapan;
}

void FarmUpgradePanel::OnPriceLvUpClick() {
    if (!priceCanLvUp || !data) return;
    PlayClickEffect(priceLvUpBtn);
    Replay(fx_jindutiao_qianjing1);
    // As in the farm window: a grade of a later world is bought there, not here.
    if (!PriceGradeOpen()) {
        VoUIPage::ShowPage<TipUIPanel>(kLaterWorldText);
        return;
    }
    if (!PlayerMgr::Instance().CostItem(Item::Coin, Data::GetFarmUpgradePrice(farmId), kCostTag)) return;
    FarmUIEvent::onPriceLvUp.Raise(farmId);
    if (const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId)) {
        TaskMgr::Instance().Get(kTaskPriceLevel, farmId, farm->priceLv);
    }
    // The controller has refreshed the view data; the row need not wait for the next second.
    RefreshPriceInfoUI();
    RefreshFarmerInfoUI();
}

void FarmUpgradePanel::OnWaiterLvUpClick() {
    if (!waiterCanLvUp) return;
    PlayClickEffect(waiterLvUpBtn);
    Replay(waiter_fx_shuzi_bianhuan_01);
    FarmUIEvent::onWaiterLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnTradeLvUpClick() {
    PlayClickEffect(tradeLvUpBtn);
    FlashBar(tradeLvProgressImg, tradeLvProgressLight);
    FarmUIEvent::onTradeLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnFarmerLvUpClick() {
    if (!farmerCanLvUp) return;
    PlayClickEffect(farmerLvUpBtn);
    Replay(farmer_fx_shuzi_bianhuan_01);
    FarmUIEvent::onFarmerLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnProductSpeedLvUpClick() {
    PlayClickEffect(productSpeedLvUpBtn);
    FlashBar(productSpeedLvProgressImg, productSpeedLvProgressLight);
    FarmUIEvent::onProductSpeedLvUp.Raise(farmId);
}

}  // namespace fm
