// The timed offers of the main screen: when the offer buttons of the boosts show and for how long, the countdowns of
// the running boosts and the paces they set, and the visitor's button.

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Image.h"
#include "farm/crops/CropMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "farm/workers/FarmerMgr.h"
#include "foundation/save/SaveKey.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boosts/VipChannelMgr.h"
#include "shop/boosts/VipTradeMgr.h"
#include "shop/offers/UIStockSpeed.h"
#include "shop/vip/VipCtrl.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/BtnShowState.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/vehicles/CarMgr.h"

namespace fm {
namespace {

/// The trade boost doubles the pace of the world.
constexpr float kTradePace = 2;
/// The visits in a row without a taken reward count round to 0 after this.
constexpr int kVipRewardCycle = 3;
/// The visitor's reward after one or two untaken rewards in a row, and after three.
constexpr float kVipMulAfterMissed = 0.7f;
constexpr float kVipMulAfterThreeMissed = 1.1f;
/// The first visit comes early to a player who cannot pay this share of the newest farm's next level.
constexpr double kEarlyVisitShare = 0.5;

/// A boost's time left as minutes within the hour and seconds.
std::string Countdown(float seconds) {
    const int whole = static_cast<int>(std::max(0.0f, seconds));
    return fmt::format("{:02}:{:02}", whole % 3600 / 60, whole % 60);
}

void ShowTime(const Ref<MyText>& text, float seconds) {
    if (text) text->SetContent(Countdown(seconds));
}

void Fill(const Ref<Image>& image, float share) {
    if (image) image->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

/// Counts a running boost down on its label; true on the frame in which its time is up and the label goes.
bool BoostEnds(float& left, float dt, const Ref<MyText>& text, const Ref<Node>& label) {
    if (left <= 0) return false;
    left -= dt;
    ShowTime(text, left);
    if (left > 0) return false;
    SetShown(label, false);
    return true;
}

/// Counts a shown offer's button down on its ring, from `full`; true on the frame in which it runs out and goes.
bool OfferRunsOut(float& left, float dt, float full, const Ref<Image>& ring, const Ref<Node>& button) {
    if (left <= 0) return false;
    left -= dt;
    Fill(ring, left / full);
    if (left > 0) return false;
    SetShown(button, false);
    return true;
}

/// An offer's button comes with its full time, or its time runs without it when there is no button to show.
void ShowOffer(float& left, float full, const Ref<Image>& ring, const Ref<Node>& button) {
    SetShown(button, true);
    left = full;
    Fill(ring, 1);
}

/// A running countdown cut to what the boost's clock leaves; one with nothing left ends in the next frame.
float Trimmed(float left, float byClock) {
    return std::clamp(byClock, std::numeric_limits<float>::min(), left);
}

}  // namespace

void UIMainMenuPanel::DescribeBoosts(Schema& schema) {
    schema.OptionalField("btnVip", &UIMainMenuPanel::btnVip);
    schema.OptionalField("btnChannel", &UIMainMenuPanel::btnChannel);
    schema.OptionalField("btnTrade", &UIMainMenuPanel::btnTrade);
    schema.OptionalField("btnTrain", &UIMainMenuPanel::btnTrain);
    schema.OptionalField("btnStock", &UIMainMenuPanel::btnStock);
    schema.OptionalField("vipChannelProgress", &UIMainMenuPanel::vipChannelProgress);
    schema.OptionalField("vipTradeBtnProgress", &UIMainMenuPanel::vipTradeBtnProgress);
    schema.OptionalField("vipTrainProgress", &UIMainMenuPanel::vipTrainProgress);
    schema.OptionalField("vipStockProgress", &UIMainMenuPanel::vipStockProgress);
    schema.OptionalField("timeChannelNode", &UIMainMenuPanel::timeChannelNode);
    schema.OptionalField("timeTradeNode", &UIMainMenuPanel::timeTradeNode);
    schema.OptionalField("timeStockNode", &UIMainMenuPanel::timeStockNode);
    schema.OptionalField("timeChannel", &UIMainMenuPanel::timeChannel);
    schema.OptionalField("timeTrade", &UIMainMenuPanel::timeTrade);
    schema.OptionalField("timeStock", &UIMainMenuPanel::timeStock);
    schema.OptionalField("timeVip", &UIMainMenuPanel::timeVip);
    schema.OptionalField("timeManagerNode", &UIMainMenuPanel::timeManagerNode);
    schema.OptionalField("timeManager", &UIMainMenuPanel::timeManager);
    schema.Method("BtnTimeManagerNode", &UIMainMenuPanel::BtnTimeManagerNode);
    schema.Method("BtnStock", &UIMainMenuPanel::BtnStock);
}

// The pace of the boosts.

void UIMainMenuPanel::InitRewardBtn() {
    // A world change during a trade boost ends its countdown with the old screen, so its pace would stay for good.
    tradeSpeed = 1;
}

void UIMainMenuPanel::ResumeRewardBtn() {
    // The boosts themselves run by the clock, also while the game is away; the countdowns here run by frames.
    if (effectChannel > 0) effectChannel = Trimmed(effectChannel, VipChannelMgr::Instance().GetVipChannelRemainTime());
    if (effectTrade > 0) effectTrade = Trimmed(effectTrade, VipTradeMgr::Instance().GetVipTradeRemainTime());
}

void UIMainMenuPanel::UpdateFarmerSpeed(bool add) {
    isStockSpeed = add;
    Data::UpdateCrop();
    if (add) {
        FarmerMgr::Instance().ShowEffect();
        CropMgr::Instance().FarmerAddSpeed();
    } else {
        FarmerMgr::Instance().HiddenEffect();
        CropMgr::Instance().FarmerAddSpeedEnd();
    }
}

// Each frame.

void UIMainMenuPanel::UpdateRewardBtn() {
    const float dt = Time::Delta();
    UpdateBoostClocks(dt);

    // Nothing shows the fast-gate button here; once shown, it runs its time out.
    if (OfferRunsOut(countChanne, dt, GameConst::normalVipBtnTimeOutLimit, vipChannelProgress, btnChannel)) {
        countChannelShowTime = -BtnShowState::ChannelSpace[0];
    }
    UpdateTradeOffer(dt);
    UpdateTrainOffer(dt);
    UpdateVisitorOffer(dt);
    if (IGame::showBuildAnim) UpdateStockOffer(dt);
}

void UIMainMenuPanel::UpdateBoostClocks(float dt) {
    // A boost ends as soon as no time is left: one that came to exactly 0 would otherwise count down no further and
    // keep its pace for good.
    if (BoostEnds(effectChannel, dt, timeChannel, timeChannelNode)) {
        countChannelShowTime = -BtnShowState::ChannelSpace[0];
    }
    if (BoostEnds(effectTrade, dt, timeTrade, timeTradeNode)) {
        tradeSpeed = 1;
        countTradeShowTime = -BtnShowState::TradeSpace[0];
        UpdateFarmerSpeed(false);
        Data::UpdateSaleMin();
    }
    if (BoostEnds(effectStock, dt, timeStock, timeStockNode)) {
        isStockSpeed = false;
        countStockShowTime = -BtnShowState::stockTime[0];
        Data::UpdateCrop();
        if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->StopRain();
        FarmerMgr::Instance().HiddenEffect();
    }
}

void UIMainMenuPanel::UpdateTradeOffer(float dt) {
    constexpr float full = GameConst::normalVipBtnTimeOutLimit;
    if (countTrade > 0) {
        if (OfferRunsOut(countTrade, dt, full, vipTradeBtnProgress, btnTrade)) {
            countTradeShowTime = -BtnShowState::TradeSpace[0];
        }
        return;
    }
    if (UIGuide::isGuide || !tradeCanShow) return;
    countTradeShowTime += dt;
    if (countTradeShowTime <= tickCheck) return;
    countTradeShowTime = 0;
    // A farm whose first counter has a long queue asks for the fast sale.
    for (const auto& [farmId, queue] : FarmGridMgr::Instance()._farmGridQueueDic) {
        const auto first = queue.queueDic.Find(0);
        if (!first || first->Count() < BtnShowState::TradeWaiter[0]) continue;
        ShowOffer(countTrade, full, vipTradeBtnProgress, btnTrade);
        break;
    }
}

void UIMainMenuPanel::UpdateTrainOffer(float dt) {
    constexpr float full = GameConst::normalVipBtnTimeOutLimit;
    if (countTrain > 0) {
        OfferRunsOut(countTrain, dt, full, vipTrainProgress, btnTrain);
        return;
    }
    if (UIGuide::isGuide || !trainCanShow || CarMgr::Instance().hasTrain) return;
    countTrainShowTime += dt;
    // The new-player pack brings trains of its own in place of this offer.
    const Ref<Node> button = SaveFile::Load<bool>(SaveKey::hasNewPlayerGiftKey, false) ? nullptr : btnTrain;
    if (isTrainTime) {
        if (countTrainShowTime <= BtnShowState::TrainSpace[0]) return;
        ShowOffer(countTrain, full, vipTrainProgress, button);
        isTrainTime = false;
    } else {
        if (countTrainShowTime <= BtnShowState::TrainTimeLater[0]) return;
        // This test offers the train only while few wait at the gate.
        if (GateMgr::Instance().ChannelPerson() <= static_cast<float>(BtnShowState::TrainWaiter[0])) {
            ShowOffer(countTrain, full, vipTrainProgress, button);
        }
        isTrainTime = true;
    }
    countTrainShowTime = 0;
}

void UIMainMenuPanel::UpdateVisitorOffer(float dt) {
    if (countVip > 0) {
        countVip -= dt;
        ShowTime(timeVip, countVip);
        if (countVip > 0) return;
        SetShown(btnVip, false);
        VipCtrl::Instance().DoVipNpcGoBackShip();
        SetVipMul();
        return;
    }
    if (UIGuide::isGuide || !vipCanShow) return;
    countVipShowTime += dt;
    const auto startVisit = [this] {
        VipCtrl::Instance().OnCreateShip(false);
        isVipTime = false;
        vipCanShow = false;
        countVipShowTime = 0;
    };
    if (IGame::noAds) {
        if (countVipShowTime > static_cast<float>(ValueClass::removeinterval[0])) startVisit();
    } else if (isVipTime) {
        if (countVipShowTime > BtnShowState::VipSpace[0]) startVisit();
    } else if (countVipShowTime > BtnShowState::VipTimeLater[0]) {
        // The first visit comes early to a player who cannot pay half of the newest farm's next level.
        const Ref<FarmInfo> newest = Data::GetLastFarmInfo();
        if (newest) {
            const double price = Data::GetFarmUpgradePrice(newest->farmId);
            if (price <= 0 || !PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, price * kEarlyVisitShare)) {
                VipCtrl::Instance().OnCreateShip(false);
                vipCanShow = false;
            }
        }
        isVipTime = true;
        countVipShowTime = 0;
    }
}

void UIMainMenuPanel::UpdateStockOffer(float dt) {
    const float full = BtnShowState::stockTime[0];
    if (countStock > 0) {
        if (OfferRunsOut(countStock, dt, full, vipStockProgress, btnStock)) {
            stockCanShow = true;
            countStockShowTime = -full;
        }
        return;
    }
    if (UIGuide::isGuide || !stockCanShow) return;
    countStockShowTime += dt;
    if (countStockShowTime <= tickCheck) return;
    countStockShowTime = 0;
    const Ref<IGame> game = IGame::Current();
    if (game && game->StockNotEnough()) ShowOffer(countStock, full, vipStockProgress, btnStock);
}

// The offer buttons and the boosts' answers.

void UIMainMenuPanel::BtnVip() {
    SetShown(btnVip, false);
}

void UIMainMenuPanel::BtnChannel() {
    SetShown(btnChannel, false);
    channelCanShow = false;
}

void UIMainMenuPanel::BtnTrade() {
    SetShown(btnTrade, false);
    tradeCanShow = false;
}

void UIMainMenuPanel::BtnTrain() {
    SetShown(btnTrain, false);
    trainCanShow = false;
}

void UIMainMenuPanel::ChannelCancle() {
    channelCanShow = true;
}

void UIMainMenuPanel::TradeCancle() {
    tradeCanShow = true;
}

void UIMainMenuPanel::TrainCancle() {
    trainCanShow = true;
}

void UIMainMenuPanel::ChannelWatchSuccess() {
    SetShown(timeChannelNode, true);
    channelCanShow = true;
    effectChannel = GameConst::vipChannelEffectTime;
    ShowTime(timeChannel, effectChannel);
    CloseGuideDoor();
}

void UIMainMenuPanel::TradeWatchSuccess() {
    SetShown(timeTradeNode, true);
    tradeSpeed = kTradePace;
    tradeCanShow = true;
    effectTrade = GameConst::vipTradeEffectTime;
    ShowTime(timeTrade, effectTrade);
}

void UIMainMenuPanel::TrainWatchSuccess() {
    trainCanShow = true;
}

void UIMainMenuPanel::BtnStock() {
    if (uiStockSpeed) OpenUI(uiStockSpeed->node);
    SetShown(btnStock, false);
    stockCanShow = false;
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "Btn_FarmerSpeed"}});
}

void UIMainMenuPanel::StockCancle() {
    stockCanShow = true;
}

void UIMainMenuPanel::StockWatchSuccess() {
    SetShown(timeStockNode, true);
    isStockSpeed = true;
    effectStock = effectStockMax;
    ShowTime(timeStock, effectStock);
    Data::UpdateCrop();
    if (const Ref<ObjMgr> hub = ObjMgr::Current()) hub->PlayRain();
    FarmerMgr::Instance().ShowEffect();
}

// The visitor.

void UIMainMenuPanel::VipArrive() {
    SetShown(btnVip, true);
    countVip = GameConst::specialVipBtnTimeOutLimit;
    ShowTime(timeVip, countVip);
}

void UIMainMenuPanel::VipGoToShip() {
    countVip = 0;
    vipCanShow = true;
}

void UIMainMenuPanel::VipCancle() {
    SetShown(btnVip, false);
    SetVipMul();
}

void UIMainMenuPanel::VipWatchSuccess() {
    SetShown(btnVip, false);
    ResetVipMul();
}

void UIMainMenuPanel::SetVipMul() {
    ++vipRewardNumber;
    if (vipRewardNumber > kVipRewardCycle) vipRewardNumber = 0;
}

void UIMainMenuPanel::ResetVipMul() {
    vipRewardNumber = 0;
}

float UIMainMenuPanel::GetVipMul() const {
    switch (vipRewardNumber) {
        case 1:
        case 2: return kVipMulAfterMissed;
        case 3: return kVipMulAfterThreeMissed;
        default: return 1;
    }
}

}  // namespace fm
