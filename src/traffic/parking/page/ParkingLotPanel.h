#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;
class Slider;
struct ParkingLotUIData;

/// The car park's page: its places, how many are free, its two levels and what the next of each costs.
class ParkingLotPanel : public VoUIPage {
public:
    /// Below this share of free places the car park is nearly full.
    static constexpr float kNearlyFull = 0.3f;
    /// Above this share it is mostly empty.
    static constexpr float kMostlyFree = 0.7f;
    enum class FillState { Good, Normal, Bad };
    /// How the car park fares with that share of free places. The arrival rate fares the other way round.
    static FillState LotState(float freeShare);
    static FillState RateState(float freeShare);

    ParkingLotPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

private:
    void ShowState(FillState state, Ref<Node> good, Ref<Node> normal, Ref<Node> bad);
    void PlayClickEffect();
    void MoveClickEffectTo(Ref<MyButton> button);
    void OnLvUpBtn();
    void OnRateLvUpBtn();
    void RefreshButtons(double coins);

    Ref<MyButton> backBtn, lvUpBtn, rateLvUpBtn, bgMask;
    Ref<MyText> totalSpaceTxt, remainSapceTxt, lvUpDesTxt, curRate, lvUpNum, rateLvUpNum, lvTxt, rateLvTxt,
        lvProgressTxt, title;
    Ref<Node> lvGoodStateBg, lvNormalStateBg, lvBadStateBg, rateLvGoodStateBg, rateLvNormalStateBg, rateLvBadStateBg;
    Ref<Node> isMaxLvImg, isMaxRateLvImg, fx_anniu_dianji;
    Ref<Slider> lvProgressBg;

    Subscription disposable;
    Subscription lvChanged_, rateLvChanged_;
    Ref<ParkingLotUIData> data;
    /// Real time at which the click effect last started.
    double effectTime = -1;
};

}  // namespace fm
