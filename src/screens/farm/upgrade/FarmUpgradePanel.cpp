/*
 * Runs the farm tab on which a player raises one farm's levels, from finding its widgets to
 * sending off each press. Awake looks the widgets up by name, Start blanks them and subscribes to
 * the coin count, and Active takes a pointer into the page's data and redraws the rows from it.
 * The row refreshes set the can-level-up flags, which the coin callback and the click handlers
 * then read, so the rows must be refreshed first. A press plays its effects and raises a
 * FarmUIEvent with the farm id. While barsTween_ plays it owns the three progress bars, and the
 * refreshes leave them alone.
 */
#include "screens/farm/upgrade/FarmUpgradePanel.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/names/GamePath.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/TipUIPanel.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/FarmUIData.h"
#include "screens/farm/upgrade/FarmUIEvent.h"
#include "screens/main/tasks/TaskMgr.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/records/FarmConfigs.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

// Passed along with the coin payment for a price level; the value names the farm page, not this
// tab.
constexpr const char* kCostTag = "FarmUIPanel";
/// The tip of a grade that belongs to a later world.
constexpr const char* kLaterWorldText = "1746";
// First argument of the task report made after a price level is bought, followed by the farm id
// and the new level.
constexpr int kTaskPriceLevel = 1;

// A new figure glows up, then settles, one after the other.
constexpr float kFigureStagger = 0.1f;
// Peak alpha of the glow, reached together with the peak scale after kFigureRise; both then go
// back over kFigureSettle. One figure takes 0.3 + 0.15 = 0.45 s, and the third in a batch, delayed
// by 0.2 s, ends at 0.65 s.
constexpr float kFigureGlow = 0.7f;
constexpr float kFigureGrow = 1.15f;
constexpr float kFigureRise = 0.3f;
constexpr float kFigureSettle = 0.15f;

// A bar flashes white and blue when its level is pressed.
constexpr float kFlashSeconds = 0.05f;
constexpr Color kFlashBar{98 / 255.0f, 117 / 255.0f, 250 / 255.0f};
// The flash ends on this colour and the bar keeps it afterwards, so it has to match the colour the
// bar normally has.
constexpr Color kRestingBar{78 / 255.0f, 100 / 255.0f, 251 / 255.0f};
constexpr Vec3 kCursorOffset{0, -0.02f, 0};
constexpr float kBarRefill = 0.5f;

// Does nothing for a missing image, so callers can pass lookups unchecked.
void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetFill(const Ref<Image>& image, float amount) {
    if (image) image->fillAmount = amount;
}

}  // namespace

FarmUpgradePanel::FarmUpgradePanel() : VoUIPage(TabPage{GamePath::FarmUpgradePanel}) {}

// The strings must match the node names in the page's template. The later methods work only
// through these fields, so a renamed node has to be changed here too.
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
    // The face is looked up under the same name as the button, so a change of sprite in
    // SetButtonState repaints the button's own picture.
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
    // The field is stockTex but the node is called stockTxt; the string is what counts for the
    // lookup.
    stockTex = Find<MyText>("stockTxt");
    guidePress = Find<MyText>("guidePress");
}

// Binds the fields that Awake fills, so it has to run after it.
void FarmUpgradePanel::InitEventListener() {
    AddUIEventListener(priceLvUpBtn, {this, &FarmUpgradePanel::OnPriceLvUpClick}, true);
    AddUIEventListener(waiterLvUpBtn, {this, &FarmUpgradePanel::OnWaiterLvUpClick}, true);
    AddUIEventListener(tradeLvUpBtn, {this, &FarmUpgradePanel::OnTradeLvUpClick}, true);
    AddUIEventListener(farmerLvUpBtn, {this, &FarmUpgradePanel::OnFarmerLvUpClick}, true);
    AddUIEventListener(productSpeedLvUpBtn, {this, &FarmUpgradePanel::OnProductSpeedLvUpClick}, true);
}

// Puts the page into a blank state: marks, tips, effects and buttons are hidden until the row
// refreshes decide which of them apply to the farm.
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
    // The lights are hidden by alpha and not by switching the node off, because FlashBar fades
    // that alpha up and down again.
    SetAlpha(tradeLvProgressLight, 0);
    SetAlpha(productSpeedLvProgressLight, 0);
    // No farm yet; Active sets the real id. Until then RefreshStock finds no entry for it and
    // counts the stock as 0.
    farmId = -1;
    // Keeps the buttons in step with the coins between two calls of Active. A callback that comes
    // before Active has set data is dropped by the null check in RefreshLvUpBtnUI.
    if (const Ptr<Observable<double>> coins = PlayerMgr::Instance().GetPropByItemType(Item::Coin)) {
        disposable2 = coins->Subscribe(this, &FarmUpgradePanel::RefreshLvUpBtnUI);
    }
    SetFill(tradeLvProgressImg, 0);
    SetFill(productSpeedLvProgressImg, 0);
    // With the flags down, a press on price, receptionist or worker is ignored until a row refresh
    // has allowed it.
    waiterCanLvUp = farmerCanLvUp = priceCanLvUp = false;
    CollectFigures(waiterHumanContent, waiterHumanFillLst, waiterHumanLightLst);
    CollectFigures(farmerHumanContent, farmerHumanFillLst, farmerHumanLightLst);
}

// Fills two parallel lists from the figures under a content node: child 0 is the lit body, child 1
// the glow. Clearing first means that a second call does not double the entries.
void FarmUpgradePanel::CollectFigures(const Ref<Node>& content, List<Ref<Node>>& fills, List<Ref<Node>>& lights) {
    fills.clear();
    lights.clear();
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Ref<Node> figure = content->Child(i);
        // A figure without both children is left out of both lists, so index i keeps meaning the
        // same figure in each.
        if (figure->ChildCount() < 2) continue;
        fills.push_back(figure->Child(0));
        lights.push_back(figure->Child(1));
        // The glow starts invisible; LightFigures fades it in only for a newly gained figure.
        SetAlpha(figure->Child(1)->Get<Image>(), 0);
    }
}

// Takes over the farm chosen in the page's data and redraws the rows. Without that data it stops
// early and the rows stay as they were.
void FarmUpgradePanel::Active() {
    VoUIPage::Active();
    const Ref<FarmUIData> page = _data().As<FarmUIData>();
    if (!page) return;
    if (page->isShowLvUpEffect) {
        const double now = Time::Real();
        // Limits how often the effect restarts: a negative effectTime means it has not played yet,
        // and otherwise effectTimeMax must have passed. After a replay at 5.00 s, a request at
        // 5.05 s is skipped and one at 5.20 s plays.
        if (effectTime < 0 || now - effectTime >= effectTimeMax) {
            effectTime = static_cast<float>(now);
            Replay(fx_anniu_dianji);
        }
        // The request is used up even when it came too soon to play, so it does not fire late on
        // another showing.
        page->isShowLvUpEffect = false;
    }
    if (page->isShowCropIconChangeEffect) {
        Replay(fx_yachi_shanguang_02);
        page->isShowCropIconChangeEffect = false;
    }
    // Both data and farmId must be set before the refreshes: most of them read data without a null
    // check, and the time rows look their seconds up by farmId.
    data = &page->farmUpgradeData;
    farmId = page->farmId;
    RefreshPriceInfoUI();
    RefreshWaiterInfoUI();
    RefreshTradeInfoUI();
    RefreshFarmerInfoUI();
    RefreshProductSpeedInfoUI();
    // Comes last because it reads the flags the rows have just set. It is also what gives the
    // receptionist and worker buttons their face, which their own refreshes do not touch.
    RefreshLvUpBtnUI(PlayerMgr::Instance().GetItemNum(Item::Coin));
}

// Resetting the counts makes the figures glow up again at the next showing, since LightFigures
// then sees them as newly gained. Ending the bar tween lets the next refresh write the bars
// directly.
void FarmUpgradePanel::Hide() {
    preWaiterCount = 0;
    preFarmerCount = 0;
    barsTween_.Kill();
    VoUIPage::Hide();
}

// The subscriptions call back into this object, so they are cancelled before the base class
// finishes the teardown.
void FarmUpgradePanel::UIOnDestroy() {
    disposable.Cancel();
    disposable2.Cancel();
    disposable3.Cancel();
    barsTween_.Kill();
    VoUIPage::UIOnDestroy();
}

// The figures.

void FarmUpgradePanel::LightFigures(const List<Ref<Node>>& fills, const List<Ref<Node>>& lights, int count,
                                    int& litCount) {
    // An unchanged count ends here, so a repeated refresh, such as the worker row's after a price
    // level, does not replay the glow.
    if (count == litCount) return;
    for (int i = 0; i < fills.Count(); ++i) SetShown(fills[i], i < count);
    int order = 0;
    // Only the figures gained since the last call glow, each 0.1 s after the one before. Going
    // from 2 to 5 starts figures 2, 3 and 4 at 0, 0.1 and 0.2 s. A smaller count skips this loop,
    // and the line above has already hidden the surplus.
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
    // One effect node serves the five buttons, so it is moved to the pressed one before it plays.
    if (button) ReplayAt(fx_anniu_dianji, button->node->Position());
}

// Fades the light in while tinting the bar, then takes both back, 0.05 s each way. The spark
// effect is shared by the two time rows and is moved to the bar in question.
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
    // A quick second step between farms would otherwise leave the old tween writing the same bars
    // as the new one.
    barsTween_.Kill();
    if (lvProgressSld) lvProgressSld->SetValue(0);
    SetFill(tradeLvProgressImg, 0);
    SetFill(productSpeedLvProgressImg, 0);
    Sequence bars = Sequence::Create(this);
    // The joined tweens run side by side and finish together after 0.5 s. Their targets are read
    // from data now, so data must already describe the new farm.
    if (lvProgressSld) bars = bars.Join(Tween::Slide(lvProgressSld, data->curPriceLvProgress, kBarRefill));
    if (tradeLvProgressImg) bars = bars.Join(Tween::Fill(tradeLvProgressImg, data->curTradeLvProgress, kBarRefill));
    if (productSpeedLvProgressImg) {
        bars = bars.Join(Tween::Fill(productSpeedLvProgressImg, data->curProductSpeedLvProgress, kBarRefill));
    }
    // Kept so that the refreshes can tell a refill is running and Hide can stop it.
    barsTween_ = bars;
}

// The buttons.

bool FarmUpgradePanel::PriceGradeOpen() const {
    // An unknown farm counts as closed, while a grade with no config entry counts as open.
    const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId);
    if (!farm) return false;
    const auto grade = FarmGridMgr::Instance().GetPriceGradeConfig(farmId, farm->priceGrade);
    // For a grade whose shapan is 3, world 2 is refused, and worlds 3 and 4 are allowed.
    return !grade || IGame::worldIdCur >= grade->shapan;
}

void FarmUpgradePanel::OnPriceLvUpClick() {
    // The flag covers the worker requirement only, not the coins, which CostItem settles below.
    if (!priceCanLvUp || !data) return;
    PlayClickEffect(priceLvUpBtn);
    Replay(fx_jindutiao_qianjing1);
    // As in the farm window: a grade of a later world is bought there, not here.
    if (!PriceGradeOpen()) {
        VoUIPage::ShowPage<TipUIPanel>(kLaterWorldText);
        return;
    }
    // Payment comes before the request, and a failed one ends the press with no level raised. The
    // cost is asked for afresh here and not taken from the figure on the button.
    if (!PlayerMgr::Instance().CostItem(Item::Coin, Data::GetFarmUpgradePrice(farmId), kCostTag)) return;
    FarmUIEvent::onPriceLvUp.Raise(farmId);
    // Looked up after the request has been raised, so that the task is told the level the farm has
    // now.
    if (const Ref<FarmInfo> farm = FarmGridMgr::Instance().GetFarmInfoByFarmId(farmId)) {
        TaskMgr::Instance().Get(kTaskPriceLevel, farmId, farm->priceLv);
    }
    // The controller has refreshed the view data; the row need not wait for the next second.
    RefreshPriceInfoUI();
    // The worker row depends on the price level too: the new level may lift its priceLimitLv,
    // which swaps the tip for the button.
    RefreshFarmerInfoUI();
}

void FarmUpgradePanel::OnWaiterLvUpClick() {
    // The flag is false at the top level and while more workers are needed, so such a press
    // neither plays effects nor raises a request.
    if (!waiterCanLvUp) return;
    PlayClickEffect(waiterLvUpBtn);
    Replay(waiter_fx_shuzi_bianhuan_01);
    FarmUIEvent::onWaiterLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnTradeLvUpClick() {
    // This row waits for no other level, so there is no flag to check; its button is hidden at the
    // top level and unusable while coins are short.
    PlayClickEffect(tradeLvUpBtn);
    FlashBar(tradeLvProgressImg, tradeLvProgressLight);
    FarmUIEvent::onTradeLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnFarmerLvUpClick() {
    // False at the top level and while the price or receptionist level is too low for the next
    // worker.
    if (!farmerCanLvUp) return;
    PlayClickEffect(farmerLvUpBtn);
    Replay(farmer_fx_shuzi_bianhuan_01);
    FarmUIEvent::onFarmerLvUp.Raise(farmId);
}

void FarmUpgradePanel::OnProductSpeedLvUpClick() {
    // Works like the sale time press, with its own bar and light but the same shared effects.
    PlayClickEffect(productSpeedLvUpBtn);
    FlashBar(productSpeedLvProgressImg, productSpeedLvProgressLight);
    FarmUIEvent::onProductSpeedLvUp.Raise(farmId);
}

}  // namespace fm
