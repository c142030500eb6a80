/*
 * Draws the double-income page and carries out its watches and its chest. Opening the page reads
 * the stored counters into fields, the frame update counts the cooldown and the income time down
 * from them, and a watch or a claim writes fields and preferences together. The free first watch
 * and a watched ad end in the same callback, which adds the time, pays the coins and fills a slot.
 * The running income time itself belongs to the main panel, so a watch does nothing when that
 * panel is missing.
 */
#include "shop/double/UIDouble.h"

#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Slider.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ITime.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/behaviours/Animation_RotateZ.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/TweenUtil.h"
#include "scene/effects/EffectCtrl.h"
#include "scene/effects/EffectMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/ads/AdTag.h"
#include "shop/ads/BtnLoading.h"
#include "shop/ads/ZqAdsInterface.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/CardAchievementLogic.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/GameSetting.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/Item.h"

namespace fm {
namespace {

constexpr const char* kPerWatchText = "301";
constexpr const char* kCapHoursMinutesText = "1194";
constexpr const char* kCapHoursText = "85";
constexpr const char* kWatchText = "83";
/// The first watch, which needs no ad.
constexpr const char* kFreeText = "796";
constexpr const char* kBannerText = "1041";
/// The row of the game settings that prices a watch's bonus, in minutes of income.
constexpr int kBonusSetting = 20;
constexpr int kDecimals = 2;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr float kSliderSeconds = 0.5f;
/// While double income runs the income per minute is already doubled: the page shows what the time adds.
constexpr double kRunningShare = 0.5;

double SecondsSince(DateTime earlier) {
    return ITime::TimeContrastSecond(Time::Now(), earlier);
}

// A missing node gives the origin, so an effect can still be started without its anchor.
Vec3 PositionOf(const Ref<Node>& node) {
    return node ? node->Position() : Vec3{};
}

}  // namespace

void UIDouble::Describe(Schema& schema) {
    schema.Field("fill", &UIDouble::fill);
    schema.OptionalField("time", &UIDouble::time);
    schema.OptionalField("timeSlider", &UIDouble::timeSlider);
    schema.Field("btnWatch", &UIDouble::btnWatch);
    schema.OptionalField("comeBack", &UIDouble::comeBack);
    schema.OptionalField("getCoin", &UIDouble::getCoin);
    schema.OptionalField("tip", &UIDouble::tip);
    schema.OptionalField("firstFree", &UIDouble::firstFree);
    schema.OptionalField("addMul", &UIDouble::addMul);
    schema.OptionalField("boxTween", &UIDouble::boxTween);
    schema.OptionalField("_addRewardTxt", &UIDouble::_addRewardTxt);
    schema.OptionalField("doubleTimeSingle", &UIDouble::doubleTimeSingle);
    schema.OptionalField("doubleTimeMax", &UIDouble::doubleTimeMax);
    schema.Method("BtnWatch", &UIDouble::BtnWatch);
    schema.Method("BtnGet", &UIDouble::BtnGet);
    schema.Method("BtnClose", &UIDouble::BtnClose);
}

// Relies on the preferences being up to date, since it reloads the counters from them; BtnGet
// stores its reset before calling this.
void UIDouble::Open() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (addMul) addMul->SetContent("x" + ToText(mul));
    const int perWatch = static_cast<int>(UIMainMenuPanel::addTime());
    if (doubleTimeSingle) doubleTimeSingle->SetText(kPerWatchText, ToText(perWatch / kSecondsPerMinute), ToText(mul));
    const int cap = static_cast<int>(UIMainMenuPanel::addTimeMax());
    if (doubleTimeMax) {
        // A cap of 5400 seconds shows 1 and 30 in the text with minutes; 7200 divides evenly and
        // shows just 2.
        if (cap % kSecondsPerHour != 0) {
            doubleTimeMax->SetText(kCapHoursMinutesText, ToText(cap / kSecondsPerHour),
                                   ToText(cap % kSecondsPerHour / kSecondsPerMinute));
        } else {
            doubleTimeMax->SetText(kCapHoursText, ToText(cap / kSecondsPerHour));
        }
    }
    if (guideTemp > 0) {
        // Cleared before the guide is shown, so the hint appears for one opening and the next one
        // closes the guide instead.
        guideTemp = 0;
        UIGuide::ComeGuideDouble2(btnWatch);
    } else {
        UIGuide::ComeCloseGuideDouble();
    }
    const bool running = main && main->addTimeCur > 0;
    // With saleMin at 200 while double income runs, 100 a minute is what the time adds; at 3600
    // seconds a watch the label shows 6000.
    const double perMinute = running ? Data::saleMin * kRunningShare : Data::saleMin;
    if (getCoin) {
        getCoin->SetContent(
            UnitUtils::ConvertToUnit(UIMainMenuPanel::addTime() / kSecondsPerMinute * perMinute, kDecimals));
    }

    watchNum = ISave::GetInt(kFirstKey, 0);
    if (firstFree) firstFree->SetText(watchNum != 0 ? kWatchText : kFreeText);
    // The spinner concerns ads, so it stays hidden while the free watch is still there.
    if (const Ref<BtnLoading> spinner = btnWatch->Get<BtnLoading>()) {
        if (watchNum != 0) {
            spinner->ShowLoading();
        } else {
            spinner->HiddenLoading();
        }
    }

    currentWatch = ISave::GetInt(kWatchKey, 0);
    canGet = ISave::GetInt(kCanGetKey, 0) == 1;
    const std::string started = ISave::GetString(kInitTimeKey, "");
    if (started.empty()) {
        // The first opening ever starts a chest at once.
        canGet = true;
        // Both values are stored so that later openings find a started chest; lastTime stays
        // unset, which is harmless because the countdown does not run while canGet is true.
        ISave::SetInt(kCanGetKey, 1);
        ISave::SetString(kInitTimeKey, Time::Now().ToString());
    } else if (!canGet) {
        const std::optional<DateTime> stamp = DateTime::Parse(started);
        if (!stamp)
            Log::Error("the stored cool-down of the double chest cannot be read: \"{}\"; taken as over", started);
        // A stamp that cannot be read must not keep the chest shut for good.
        lastTime = stamp.value_or(DateTime{});
        // This result is not written back: until OnUpdate stores the end of the cooldown, each
        // opening works it out from the stamp again.
        canGet = SecondsSince(lastTime) > ValueClass::doubleCD[0];
    }
    SetChestWiggle(canGet && currentWatch >= Slots());
    // Puts the chest upright, whatever angle the wiggle had reached.
    if (boxTween) boxTween->node->SetLocalRotation({});
    if (comeBack) comeBack->node->SetActive(!canGet);
    if (tip) tip->SetActive(canGet);
    ShowSlots();
    UpdateAddReward();
}

// Marks below currentWatch are lit: at 2, marks 0 and 1. Frames are only ever switched on here,
// and only while the chest can be filled; empty entries in the list are skipped.
void UIDouble::ShowSlots() {
    for (int i = 0; i < Slots(); ++i) {
        if (!fill[i]) continue;
        if (canGet) {
            if (const Ref<Node> frame = fill[i]->Parent()) frame->SetActive(true);
        }
        fill[i]->SetActive(i < currentWatch);
    }
}

void UIDouble::SetChestWiggle(bool on) {
    if (!boxTween) return;
    if (on) {
        boxTween->SetEnabled(true);
    } else {
        boxTween->Stop();
    }
}

// The bonus is a number of minutes of the present income, so this must run again whenever saleMin
// changes, as it does after a watch.
void UIDouble::UpdateAddReward() {
    if (!_addRewardTxt) return;
    _addRewardTxt->SetContent(UnitUtils::ConvertToUnit(Data::saleMin * GameSetting::value[kBonusSetting], kDecimals));
}

void UIDouble::OnUpdate() {
    // Until `Open` has read the cooldown's start there is nothing to count from.
    if (!canGet && lastTime.ticks != 0) {
        // Whole seconds keep the clock and the end test in step. With a cooldown of 7200 and 3725
        // elapsed, 3475 are left, shown as 00:57:55.
        const double elapsed = std::trunc(SecondsSince(lastTime));
        const int left = static_cast<int>(ValueClass::doubleCD[0] - elapsed);
        if (comeBack) {
            comeBack->SetContent(fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                                             left / kSecondsPerMinute % kSecondsPerMinute, left % kSecondsPerMinute));
        }
        if (elapsed >= ValueClass::doubleCD[0]) {
            // Runs once for each cooldown, as canGet then closes the outer branch. It is set
            // before ShowSlots, which switches the frames on only when it is true, and the stored
            // values change with it so that reopening agrees.
            canGet = true;
            ISave::SetInt(kCanGetKey, 1);
            currentWatch = 0;
            ISave::SetInt(kWatchKey, 0);
            ShowSlots();
            if (comeBack) comeBack->node->SetActive(false);
            if (tip) tip->SetActive(true);
        }
    }
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    const float left = main ? main->addTimeCur : 0;
    if (time) time->SetContent(left > 0 ? ITime::TimeSecondToString(static_cast<int>(left)) : "");
    // While a watch's tween is moving the slider, writing the value each frame would overrule it,
    // so the slider is left alone until sliderTween clears.
    if (!sliderTween && timeSlider) timeSlider->SetValue(left / UIMainMenuPanel::addTimeMax());
}

void UIDouble::BtnWatch() {
    if (watchNum != 0) {
        ZqAdsInterface::ShowRewardAd(AdTag::double_, {this, &UIDouble::WatchAdCallBack});
    } else {
        // The free watch is marked as used, in memory and in the preferences, before anything is
        // paid, so a second press asks for an ad.
        watchNum = 1;
        ISave::SetInt(kFirstKey, 1);
        WatchAdCallBack(true);
        // Comes on top of the ordinary bonus that the callback has just paid, and after it, so it
        // uses the income rate the callback refreshed.
        EffectCtrl::Instance().ShowFlyCoinAnim(PositionOf(btnWatch), Data::saleMin * ValueClass::doublecash[0],
                                               ItemGetType::Award);
    }
    if (firstFree) firstFree->SetText(kWatchText);
    UIGuide::ComeCloseGuideDouble();
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->SetGuideWatchDouble();
}

// Shared by the free watch and the ad. A failed ad changes nothing: no time, no coins and no slot.
void UIDouble::WatchAdCallBack(bool success) {
    if (!success) return;
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (!main) return;
    if (!IGame::doubleWatch) {
        main->ShowDoubleEffect(kBannerText, ToText(mul), "");
        if (const Ref<EffectMgr> effects = EffectMgr::Current(); effects && main->flyPos) {
            effects->ShowFly(PositionOf(btnWatch), main->flyPos->Position());
        }
    }
    // Time is added before the income rate is refreshed, and both come before the bonus and its
    // label, which are worked out from saleMin.
    main->AddDounleTime(0);
    Data::UpdateSaleMin();

    // A watch during the cooldown still gives time and coins but fills no slot.
    if (canGet) {
        ++currentWatch;
        ISave::SetInt(kWatchKey, currentWatch);
        // The newest mark bounces unless it completes the row. The count may run past the slots
        // when the chest is left unclaimed, and the comparison also keeps the index in range: with
        // 5 slots, a sixth watch touches no mark here.
        if (currentWatch < Slots() && fill[currentWatch - 1]) TweenUtil::TweenBedRoom(fill[currentWatch - 1]);
    }
    for (int i = 0; i < Slots(); ++i) {
        if (fill[i]) fill[i]->SetActive(i < currentWatch);
    }
    // The check for a running wiggle keeps further watches from starting it again.
    if (canGet && currentWatch >= Slots() && boxTween && !boxTween->IsEnabled()) SetChestWiggle(true);

    // The previous slide is killed first, so quick watches never leave two tweens driving the
    // slider.
    tween.Kill();
    sliderTween = true;
    if (timeSlider) {
        tween = Tween::Slide(timeSlider, main->addTimeCur / UIMainMenuPanel::addTimeMax(), kSliderSeconds)
                    .OnComplete([this] { sliderTween = false; });
    } else {
        // Without a slider no tween will complete, so the flag has to be cleared here.
        sliderTween = false;
    }
    EffectCtrl::Instance().ShowFlyCoinAnim(PositionOf(_addRewardTxt ? _addRewardTxt->node : btnWatch),
                                           Data::saleMin * GameSetting::value[kBonusSetting], ItemGetType::Award);
    UpdateAddReward();
}

void UIDouble::BtnGet() {
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    if (!main) return;
    // The chest needs both a finished cooldown and a full row; otherwise the press only opens the
    // view of its cards.
    if (!canGet || currentWatch < Slots()) {
        if (main->uiCardAchievement) main->uiCardAchievement->Open(kChestBox);
        return;
    }
    if (main->uiShop) main->uiShop->GetRewardTypeRandom(kChestBox, -1);
    // One reading of the clock serves both the stored stamp and lastTime, so the countdown starts
    // from the same moment either way.
    const DateTime now = Time::Now();
    ISave::SetString(kInitTimeKey, now.ToString());
    ISave::SetInt(kCanGetKey, 0);
    ISave::SetInt(kWatchKey, 0);
    lastTime = now;
    canGet = false;
    currentWatch = 0;
    // Redraws the page in its cooldown state from the values just stored.
    Open();
    KelAnalystic::Analystic("kd_get_item_new", {{"method", "online"}, {"item_num", "1"}, {"item_left", "1"}});
}

void UIDouble::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->CloseUI(node);
}

}  // namespace fm
