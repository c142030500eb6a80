#pragma once

#include "engine/core/List.h"
#include "engine/reactive/Subscription.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyButton;
class MyText;
class Slider;
struct FarmUIData;
struct FarmUpgradeData;

/// The farm page's first tab: the farm's price, receptionists, sale time, workers and crop speed, each with its level
/// button. A press raises its request; the price is paid here first, the others by the controller.
class FarmUpgradePanel : public VoUIPage {
public:
    FarmUpgradePanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// The price row, again; the game asks once a second while the page is shown.
    void RefreshPriceInfoUI();
    /// Whether each level button can be pressed with these coins.
    void RefreshLvUpBtnUI(double coins);
    /// After a step to another farm: the three bars fill again from empty.
    void AnimateBars();

    Ref<Image> saleIconImg, cropIconImg, priceLvUpCostItemImg, waiterLvUpCostItemImg, farmerLvUpCostItemImg,
        tradeIconImg, tradeLvUpCostItemImg, productIconImg, productSpeedLvUpCostItemImg, arrowImg, tradeLvProgressImg,
        productSpeedLvProgressImg, tradeLvProgressLight, productSpeedLvProgressLight;
    Ref<MyText> saleTxt, priceLvTxt, cropNameTxt, cropDesTxt, curPriceTxt, nextPriceTxt, priceLvUpNum,
        curIncomeMutipleTxt, waiterCountTxt, waiterLvUpNum, tradeTimeTxt, tradeLvUpNum, farmerLvUpNum, productTxt,
        productSpeedLvUpNum, farmerCountTxt, productSpeedTxt, waiterLvTipTxt, farmerLvTipTxt, priceLvTipTxt;
    Ref<Node> saleStateBg, priceIsMaxLvImg, waiterIsMaxLvImg, tradeIsMaxLvImg, farmerIsMaxLvImg, productStateBg,
        productSpeedIsMaxLvImg, waiterLvTipBg, farmerLvTipBg, priceLvTipBg, waiterHumanContent, farmerHumanContent;
    List<Ref<Node>> waiterHumanFillLst, waiterHumanLightLst, farmerHumanFillLst, farmerHumanLightLst;
    Ref<Node> priceContent;
    Ref<MyButton> priceLvUpBtn, waiterLvUpBtn, tradeLvUpBtn, farmerLvUpBtn, productSpeedLvUpBtn;
    Ref<Image> priceLvUpBtnImg, waiterLvUpBtnImg, tradeLvUpBtnImg, farmerLvUpBtnImg, productSpeedLvUpBtnImg;
    Ref<Slider> lvProgressSld;

    /// Into the farm page's data, which lives for the whole run; null until first shown.
    const FarmUpgradeData* data = nullptr;
    int farmId = -1;
    Subscription disposable, disposable3, disposable2;

    bool waiterCanLvUp = false;
    bool farmerCanLvUp = false;
    bool priceCanLvUp = false;
    float preTradeProgress = 0;
    float preProductSpeedProgress = 0;
    float preCropOutputProgress = 0;
    /// Figures lit so far.
    int preWaiterCount = 0;
    int preFarmerCount = 0;

    Ref<Node> fx_anniu_dianji, fx_jindutiao_qianjing1, fx_jindutiao_qianjing2, waiter_fx_shuzi_bianhuan_01,
        farmer_fx_shuzi_bianhuan_01, fx_yachi_shanguang_02;
    Ref<MyText> stockTex, guidePress;
    float effectTime = -1;
    static constexpr float effectTimeMax = 0.1f;

private:
    void RefreshWaiterInfoUI();
    void RefreshTradeInfoUI();
    void RefreshFarmerInfoUI();
    void RefreshProductSpeedInfoUI();
    /// The widgets of a row that shortens a time: the time, the level button and its face, the top mark, the bar
    /// and the price.
    struct BarRow {
        Ref<MyText> timeTxt;
        Ref<MyButton> button;
        Ref<Image> face;
        Ref<Node> maxMark;
        Ref<Image> bar;
        Ref<MyText> price;
    };
    void RefreshBarRow(const BarRow& row, float seconds, bool max, float progress, double price);
    void RefreshStock();
    void RefreshMultiple();

    void OnPriceLvUpClick();
    void OnWaiterLvUpClick();
    void OnTradeLvUpClick();
    void OnFarmerLvUpClick();
    void OnProductSpeedLvUpClick();
    /// The price row's own rule, beside the coins: the farm's grade must belong to this world or an earlier one.
    bool PriceGradeOpen() const;

    void PlayClickEffect(const Ref<MyButton>& button);
    void FlashBar(const Ref<Image>& bar, const Ref<Image>& light);
    void LightFigures(const List<Ref<Node>>& fills, const List<Ref<Node>>& lights, int count, int& litCount);
    /// Shows a place for each figure a row can still gain; at its top level, only the figures it has.
    static void ShowFigurePlaces(const List<Ref<Node>>& fills, int count, bool max);
    static void CollectFigures(const Ref<Node>& content, List<Ref<Node>>& fills, List<Ref<Node>>& lights);

    Tween barsTween_;
};

}  // namespace fm
