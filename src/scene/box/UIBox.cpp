/*
 * Runs the lucky wheel's popup from opening to payout. Open resets the page and picks the mode;
 * BtnWatch then goes straight to WatchAdCallBack for the free first spin, or through a reward ad.
 * WatchAdCallBack draws the slot and saves the spent spin before anything turns, so the animation
 * only shows a result already settled. Its sequence ends in ShowPrize, which passes the slot to
 * the static GrantPrize. The flag turnning bars a second spin and the close button from the start
 * of the turn until ShowPrize clears it.
 */
#include "scene/box/UIBox.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "foundation/save/TempValue.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/box/ItemEffectBoxOpen.h"
#include "scene/box/LuckyRandom.h"
#include "scene/box/Simple.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "screens/main/unlock/UIUnlockMatch.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr const char* kFreeText = "796";
constexpr const char* kWatchText = "1137";
constexpr const char* kBoxLifeText = "1135";
constexpr const char* kSpinsLeftText = "1856";
constexpr const char* kCardText = "1751";
constexpr const char* kPowerText = "1752";
constexpr int kDecimals = 2;
/// The power boost's slot shows what a sweep of it is worth: this many minutes of income.
constexpr double kPowerShownMinutes = 20;

// Seven full turns of 360 degrees, which drop out of the final angle and leave the slot alone to
// decide it.
constexpr float kTurns = 2520;
constexpr float kDegreesPerSlot = 60;
constexpr float kSpinSeconds = 3.5f;
// Counted from the stop, so the bounce is part of it: 0.35 seconds of bounce, then 0.65 of rest.
constexpr float kPrizeAfterSeconds = 1;
/// The wheel settles with a small bounce, so that its stop is felt.
constexpr Vec3 kStopPunch{1.08f, 1.08f, 1};
constexpr float kStopPunchSeconds = 0.35f;
constexpr int kStopVibrato = 6;
constexpr float kStopElasticity = 0.5f;
// The prize's slot wobbles when the wheel stops on it.
constexpr Vec3 kPrizePunch{0.3f};
constexpr float kPrizePunchSeconds = 0.5f;
constexpr int kPrizeVibrato = 8;

/// A stored tick count, or nothing for one that is not a date.
std::optional<DateTime> StoredSpinDay(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number. Parsing "12x" yields 12 but ends before the x, and empty
    // text yields an error; both are refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return DateTime::FromTicks(ticks);
}

// Worked out anew at each call, so it follows the current income: at 500 a minute, slot 3 gives 12
// * 500 = 6000.
double SlotCoins(int slot) {
    return Data::saleMin * LuckyRandom::GoldNum[slot];
}

}  // namespace

void UIBox::Describe(Schema& schema) {
    schema.Field("btnWatch", &UIBox::btnWatch);
    schema.Field("btnClose", &UIBox::btnClose);
    schema.Field("progress", &UIBox::progress);
    schema.Field("time", &UIBox::time);
    schema.Field("useKey", &UIBox::useKey);
    schema.Field("leftTime", &UIBox::leftTime);
    schema.Field("turn", &UIBox::turn);
    schema.Field("rewards", &UIBox::rewards);
    schema.Field("rewardIcon", &UIBox::rewardIcon);
    schema.Field("points", &UIBox::points);
    schema.Field("btnOpenUIAds", &UIBox::btnOpenUIAds);
    schema.Field("alreadyBuy", &UIBox::alreadyBuy);
    schema.Method("BtnWatch", &UIBox::BtnWatch);
    schema.Method("BtnClose", &UIBox::BtnClose);
    schema.Method("BtnOpenUIAds", &UIBox::BtnOpenUIAds);
}

void UIBox::OnStart() {
    btnWatch->AddBtnEvent({this, &UIBox::BtnWatch});
    btnClose->AddBtnEvent({this, &UIBox::BtnClose});
}

void UIBox::Open(bool fromBoxMode) {
    fromBox = fromBoxMode;
    // WatchAdCallBack saves 1 here when the free spin is used.
    firstFree = ISave::GetInt(kFirstFreeKey) == 0;
    useKey->SetText(firstFree ? kFreeText : kWatchText);
    btnWatch->node->SetActive(true);
    turnning = false;
    spin.Kill();
    // Angle 0 puts slot 0 under the pointer; the scale is reset as well, in case a bounce was cut
    // short.
    turn->SetLocalEuler({});
    turn->SetLocalScale(1);
    FillSlots();
    // Only hides the blinking object; the blink itself is started and stopped by DoStart and
    // DoEnd.
    points->SetActiveState(false);
    KelAnalystic::Analystic("MainBox", {{"Show", fromBox ? "1" : "0"}});
    UIGuide::GuideTurnplate_ClickStart();
    ShowMode();
    btnOpenUIAds->SetActive(!IGame::noAds);
    alreadyBuy->SetActive(IGame::noAds);
}

void UIBox::FillSlots() {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (int slot = 0; slot < LuckyRandom::kSlots; ++slot) {
        const int icon = LuckyRandom::Icon[slot];
        // The slot count is fixed in LuckyRandom while these lists are filled elsewhere, so each
        // index is checked. A slot without a picture still gets its label below.
        if (sprites && sprites->randomSpr.HasIndex(icon) && rewardIcon.HasIndex(slot) && rewardIcon[slot]) {
            rewardIcon[slot]->SetSprite(sprites->randomSpr[icon]);
        }
        if (!rewards.HasIndex(slot) || !rewards[slot]) continue;
        const Ref<MyText> label = rewards[slot];
        switch (LuckyRandom::Type[slot]) {
            case LuckyRandom::kCoins: label->SetContent(UnitUtils::ConvertToUnit(SlotCoins(slot), kDecimals)); break;
            case LuckyRandom::kGems: label->SetContent(std::to_string(LuckyRandom::GoldNum[slot])); break;
            case LuckyRandom::kCards: label->SetText(kCardText); break;
            default:
                // This figure is only shown: GrantPower does not use it, and the slot's GoldNum is
                // just 1.
                label->SetText(kPowerText, UnitUtils::ConvertToUnit(Data::saleMin * kPowerShownMinutes, kDecimals));
                break;
        }
    }
}

void UIBox::ShowMode() {
    progress->node->SetActive(fromBox);
    time->node->SetActive(fromBox);
    leftTime->node->SetActive(!fromBox);
    if (fromBox) {
        // Needed because an earlier opening in the wheel's own mode may have disabled the button
        // with no spins left. A spin from the box is not charged to the day's count.
        btnWatch->SetInteractable(true);
        return;
    }
    const int left = InitLeftTime();
    leftTime->SetText(kSpinsLeftText, std::to_string(left));
    btnWatch->SetInteractable(left > 0);
}

void UIBox::OnUpdate() {
    const float life = ValueClass::treasuretime[0];
    // A configured life of 0 would divide by zero, so the bar gets 0 instead. With a life of 120
    // and 30 seconds left it gets 0.25.
    progress->SetValue(life > 0 ? ObjMgr::box_Time / life : 0);
    time->SetText(kBoxLifeText, std::to_string(static_cast<int>(std::floor(ObjMgr::box_Time))));
}

int UIBox::InitLeftTime() {
    maxWatchTimes = ValueClass::sping_num[0];
    // Whole dates are compared: a day of the year alone would take 1 January for the day of a spin a year before.
    const std::optional<DateTime> last = StoredSpinDay(ISave::GetString(kLastSpinKey, "0"));
    const bool sameDay = last && last->Date() == Time::Now().Date();
    // The full count stands unless a valid one was saved today. With 5 spins a day and 3 saved,
    // the result is 3 today and 5 tomorrow. Nothing is written back here; WatchAdCallBack does
    // that when a spin is spent.
    todayLeftWatchTimes = maxWatchTimes;
    if (sameDay) {
        const int stored = ISave::GetInt(kSpinsLeftKey);
        if (stored < 0 || stored > maxWatchTimes) {
            Log::Error("The stored spins left today on the wheel are invalid: {}", stored);
        } else {
            todayLeftWatchTimes = stored;
        }
    }
    return todayLeftWatchTimes;
}

void UIBox::BtnWatch() {
    if (turnning) return;
    if (firstFree) {
        WatchAdCallBack(true);
        UIGuide::GuideZhuangshi6();
        return;
    }
    TempValue::dontShowNoAds = true;
    ZqAdsInterface::ShowRewardAd(AdTag::maingold, {this, &UIBox::WatchAdCallBack});
}

int UIBox::DrawSlot(bool free) {
    // Slot 2 holds type 3 in LuckyRandom::Type, so the constant and that table must change
    // together. Other spins go by weight, and as all six weights are 3, each slot has 3 chances in
    // 18.
    if (free) return kPowerSlot;
    return EasyCode::GetWeight(List<int>(LuckyRandom::TypeWeight.begin(), LuckyRandom::TypeWeight.end()));
}

void UIBox::WatchAdCallBack(bool success) {
    // The flag is checked again because turnning is not set while the ad plays, so a turn may have
    // begun since the press. A failed ad returns before any spin is charged.
    if (!success || turnning) return;
    UIGuide::GuideTurnplate_CloseUI();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main) main->BoxGoldTipActive(false);
    btnWatch->node->SetActive(false);
    leftTime->node->SetActive(false);
    turnning = true;
    if (!fromBox) {
        // The count must be read before today's date is saved. If yesterday ended at 0 of 5, this
        // gives 5 - 1 = 4; with the date saved first, yesterday's 0 would pass for today's and -1
        // would be stored.
        todayLeftWatchTimes = InitLeftTime() - 1;
        ISave::SetString(kLastSpinKey, std::to_string(Time::Now().ticks));
        ISave::SetInt(kSpinsLeftKey, todayLeftWatchTimes);
    }
    const int slot = DrawSlot(firstFree);
    // Cleared only after the draw, which depends on it, and saved at once, so the free spin counts
    // as used even if the turn never finishes.
    if (firstFree) {
        firstFree = false;
        ISave::SetInt(kFirstFreeKey, 1);
    }
    AudioController::Instance().SoundPlay("Lucky");
    points->DoStart();
    spin.Kill();
    // The turn is negative to bring slot k under the pointer: slot 2 gives -(2520 + 120) = -2640,
    // seven turns and -120 degrees. OnWheelStopped comes at 3.5 seconds and ShowPrize at 4.5.
    spin = Sequence::Create(this)
               .Append(Tween::Spin(turn, {0, 0, -(kTurns + kDegreesPerSlot * static_cast<float>(slot))}, kSpinSeconds)
                           .SetEase(Ease::InOutSine))
               .AppendCallback([this, slot] { OnWheelStopped(slot); })
               .Append(Tween::PunchScale(turn, kStopPunch - Vec3{1, 1, 0}, kStopPunchSeconds, kStopVibrato,
                                         kStopElasticity))
               .AppendInterval(kPrizeAfterSeconds - kStopPunchSeconds)
               .AppendCallback([this, slot] { ShowPrize(slot); });
    // The badge reads the saved count, so this has to follow the save above.
    if (main) main->UpdateTurnReddot();
}

void UIBox::OnWheelStopped(int slot) {
    // The bulbs stop blinking but stay lit.
    points->DoEnd(true);
    if (rewards.HasIndex(slot) && rewards[slot])
        Tween::PunchScale(rewards[slot]->node, kPrizePunch, kPrizePunchSeconds, kPrizeVibrato);
}

void UIBox::ShowPrize(int slot) {
    const int type = LuckyRandom::Type[slot];
    Log::Message("index:{}  type:{}", slot, type);
    // The label is only for the popup; GrantPrize works out what is paid from the slot.
    std::string label;
    switch (type) {
        case LuckyRandom::kCoins: label = UnitUtils::ConvertToUnit(SlotCoins(slot), kDecimals); break;
        case LuckyRandom::kGems: label = UnitUtils::ConvertToUnit(LuckyRandom::GoldNum[slot], kDecimals); break;
        case LuckyRandom::kCards: label = std::to_string(LuckyRandom::GoldNum[slot]); break;
        default: label = "1"; break;
    }
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiUnlockMatch) {
        // The grant must not reach a wheel that is gone by the time the popup closes.
        main->uiUnlockMatch->OpenBox(slot, label, [slot] { UIBox::GrantPrize(slot); });
    } else {
        // With no popup to wait for, the prize is paid at once.
        GrantPrize(slot);
    }
    // A spin from the gold box uses the box up, which also clears its saved state and restarts the
    // wait for the next one.
    if (fromBox) ObjMgr::Instance().HiddenBox();
    turnning = false;
    if (main) main->CloseUI(node);
    UIGuide::CloseGuide();
}

void UIBox::DrawCards(int count, List<int>& cards, List<int>& experiences) {
    // The filter works on a copy, so that the table stays whole for the next spin.
    List<int> ids(LuckyRandom::CardID.begin(), LuckyRandom::CardID.end());
    List<int> weights(LuckyRandom::CardIDWeight.begin(), LuckyRandom::CardIDWeight.end());
    // Both lists must stay in step, because an index drawn from the weights picks the card. Lists
    // of unequal length are refused below, and the outputs then stay as they were.
    UIShop::GetCanGetCard(ids, weights);
    const List<int> expWeights(LuckyRandom::CardExpWeight.begin(), LuckyRandom::CardExpWeight.end());
    if (ids.empty() || ids.Count() != weights.Count()) return;
    for (int i = 0; i < count; ++i) {
        // Drawn cards are not removed, so one prize can hold the same card twice.
        cards.push_back(ids[EasyCode::GetWeight(weights)]);
        // CardExp has a single entry, so every card comes with 60.
        experiences.push_back(LuckyRandom::CardExp[EasyCode::GetWeight(expWeights)]);
    }
}

void UIBox::GrantPrize(int slot) {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    // Uses no wheel, as the popup may close after the wheel is gone; without a hub nothing is
    // paid.
    if (!hub) return;
    // The box's place serves both modes, whether or not a box is out.
    const Vec3 from = hub->BoxScreenPosition();
    switch (LuckyRandom::Type[slot]) {
        case LuckyRandom::kCoins:
            hub->ShowEffectBoxOpen(LuckyRandom::kCoins, SlotCoins(slot));
            EffectCtrl::Instance().ShowFlyCoinAnim(from, SlotCoins(slot), ItemGetType::Award);
            break;
        case LuckyRandom::kGems:
            hub->ShowEffectBoxOpen(LuckyRandom::kGems, LuckyRandom::GoldNum[slot]);
            EffectCtrl::Instance().ShowFlyGemAnim(from, LuckyRandom::GoldNum[slot], ItemGetType::Award);
            break;
        case LuckyRandom::kCards: GrantCards(slot); break;
        default: GrantPower(); break;
    }
}

void UIBox::GrantCards(int slot) {
    List<int> cards;
    List<int> experiences;
    DrawCards(LuckyRandom::GoldNum[slot], cards, experiences);
    // DrawCards leaves the list empty when the filter lets no card through.
    if (cards.empty()) {
        Log::Error("The wheel has no card to give");
        return;
    }
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (!main || !main->uiShop) return;
    main->BtnShop();
    // The lists are parallel: experiences[i] belongs to cards[i].
    main->uiShop->BoxShow(1, cards, experiences, -1, 0);
}

void UIBox::GrantPower() {
    const Ref<ObjMgr> hub = ObjMgr::Current();
    if (!hub) return;
    ObjMgr::isPowerReady = true;
    // While this is set, ObjMgr::UpdateBoxLife does not age the box; clearing it lets the
    // countdown run again.
    ObjMgr::boxGuide = false;
    hub->ShowEffectBoxOpen(LuckyRandom::kPower, 0);
    // Waits 2 * 0.8 = 1.6 seconds from the popup's start, then looks the hub up again, since the
    // current one may have changed or gone.
    Tween::Delay(hub, 2 * ItemEffectBoxOpen::fadeTime, [] {
        if (const Ref<ObjMgr> current = ObjMgr::Current()) current->Power();
    });
}

void UIBox::BtnClose() {
    // During a turn the page is closed by ShowPrize instead, after the prize has been handed over.
    if (!node->IsActive() || turnning) return;
    UIGuide::GuideZhuangshi6();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIBox::BtnOpenUIAds() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->BtnNoAds();
}

}  // namespace fm
