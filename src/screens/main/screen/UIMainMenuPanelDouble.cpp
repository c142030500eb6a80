// Double income on the main screen: its countdown, which outlives the page that starts it and is stored with a stamp,
// the double button's look, the multiplier panel, the banner that announces a boost, and the two hints at the button.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioController.h"
#include "foundation/audio/AudioName.h"
#include "foundation/save/ISave.h"
#include "foundation/ui/behaviours/Animation_Double.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/analytics/KelAnalystic.h"
#include "shop/double/UIDouble.h"
#include "shop/store/ShopMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"

namespace fm {
namespace {

constexpr const char* kDoubleTimeKey = "Game_DoubleTime";
constexpr const char* kDoubleTimeDateKey = "Game_DoubleTime_DateTime";
constexpr const char* kGuideWatchKey = "Game_GuideWatchDouble";
constexpr const char* kGuideOverKey = "Game_GuideWatchDoubleOver";
constexpr const char* kTimesText = "35";
constexpr const char* kTotalText = "1041";
constexpr float kSecondsPerMinute = 60;
/// The coin of the double button rises while double income runs.
constexpr float kCoinRaised = 20;
/// How long the multiplier panel shows itself when double income ends.
constexpr float kFlashSeconds = 2;
// The banner slides in from the left, rests, slides out to the right and fades.
constexpr float kBannerSlideSeconds = 0.8f;
constexpr float kBannerRestSeconds = 1.5f;
constexpr float kBannerFadeSeconds = 0.5f;
constexpr float kBannerBeyond = 200;

const char* Times(bool doubled) {
    return doubled ? "2" : "1";
}

}  // namespace

float UIMainMenuPanel::addTime() {
    return ValueClass::viptime[0] + kSecondsPerMinute * Data::GetOtherUpgradeAdd(CardIndex::kDoubleTime);
}

float UIMainMenuPanel::addTimeMax() {
    return ValueClass::viplimit[0] + kSecondsPerMinute * Data::GetOtherUpgradeAdd(CardIndex::kDoubleCap);
}

void UIMainMenuPanel::ShowDoubleLook(bool on) {
    if (doubleTween) {
        if (on) {
            doubleTween->Off();
        } else {
            doubleTween->On();
        }
    }
    if (doubleTime) doubleTime->node->SetActive(on);
    if (doubleCoin) {
        Vec3 at = doubleCoin->LocalPosition();
        at.y = on ? kCoinRaised : 0;
        doubleCoin->SetLocalPosition(at);
    }
    if (doubleHuxi) doubleHuxi->SetActive(on);
}

void UIMainMenuPanel::AddDounleTime(int add) {
    IGame::doubleWatch = true;
    addTimeCur += add >= 1 ? static_cast<float>(add) : addTime();
    addTimeCur = std::min(addTimeCur, addTimeMax());
    ShowDoubleLook(true);
    // Stored at once, so that a crash before the next save does not take the watched time away.
    SaveDoubleTime();
}

void UIMainMenuPanel::UpdateDoubleTime() {
    if (addTimeCur <= 0) return;
    addTimeCur -= Time::Delta();
    if (addTimeCur > 0) {
        const int left = static_cast<int>(addTimeCur);
        if (doubleTime)
            doubleTime->SetContent(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
        return;
    }
    EndDouble();
    canGuideOver = true;
    UpdateDoubleUI(true);
}

void UIMainMenuPanel::EndDouble() {
    addTimeCur = 0;
    IGame::doubleWatch = false;
    ShowDoubleLook(false);
    Data::UpdateSaleMin();
    Data::UpdateFarmInfo();
}

void UIMainMenuPanel::SaveDoubleTime() {
    StoreTimeLeft(addTimeCur, kDoubleTimeKey, kDoubleTimeDateKey);
}

void UIMainMenuPanel::InitDoubleTime() {
    addTimeCur = 0;
    const double add = StoredTimeLeft(ISave::GetInt(kDoubleTimeKey, 0), kDoubleTimeDateKey);
    // Under a second is stored as none; double income that still runs then has ended.
    if (add < 1) {
        if (IGame::doubleWatch) {
            EndDouble();
        } else {
            ShowDoubleLook(false);
            Data::UpdateSaleMin();
        }
        return;
    }
    if (add > addTimeMax()) {
        Log::Error("The stored {} leaves {} s of double income, more than the {} s it can last; it is cut to that",
                   kDoubleTimeKey, add, addTimeMax());
    }
    AddDounleTime(static_cast<int>(std::min(add, static_cast<double>(addTimeMax()))));
    Data::UpdateSaleMin();
}

// The multiplier panel.

void UIMainMenuPanel::FillDoubleUI() {
    const bool doubled[] = {IGame::doubleWatchLogin, IGame::doubleWatch, ShopMgr::Instance().hasDoubleGiftBag()};
    for (int line = 0; line < multext.Count() && line < 3; ++line) {
        if (multext[line]) multext[line]->SetText(kTimesText, Times(doubled[line]));
    }
    if (doubleMul) doubleMul->SetText(kTotalText, ToText(IGame::Multiple()));
}

void UIMainMenuPanel::UpdateDoubleUI(bool show) {
    FillDoubleUI();
    // A panel on its way out is asked back, like any popup: it flashes too.
    if (!show || !doubleNode || IsShown(doubleNode)) return;
    isShowingDouble = true;
    OpenUI(doubleNode);
    Tween::Delay(this, kFlashSeconds, [this] {
        isShowingDouble = false;
        if (doubleNode) CloseUI(doubleNode);
    });
}

void UIMainMenuPanel::BtnDoubleUI() {
    if (isShowingDouble || !doubleNode) return;
    if (IsShown(doubleNode)) {
        CloseUI(doubleNode);
    } else {
        OpenUI(doubleNode);
    }
    FillDoubleUI();
    KelAnalystic::Analystic("secondday_new", {{"btn_pos", "show"}});
}

void UIMainMenuPanel::BtnScreen() {
    if (isShowingDouble || isOpenBtnDouble || !doubleNode) return;
    if (IsShown(doubleNode)) CloseUI(doubleNode);
}

void UIMainMenuPanel::BtnDouble() {
    if (uiDouble) {
        OpenUI(uiDouble->node);
        uiDouble->Open();
    }
    KelAnalystic::Analystic("main_ui_new", {{"btn_pos", "Btn_Double"}});
}

// The banner.

void UIMainMenuPanel::ShowDoubleEffect(std::string_view id, std::string_view msg0, std::string_view msg1) {
    if (isDoubleTweening || !doubleEffectNode || !doubleEffectText) return;
    isDoubleTweening = true;
    doubleEffectNode->SetActive(true);
    if (doubleEffectBg) {
        doubleEffectBg->node->SetActive(true);
        doubleEffectBg->alpha = 1;
    }
    const Ref<Node> text = doubleEffectText->node;
    const Ref<RectTransform> area = doubleEffectNode->Get<RectTransform>();
    const float width = area ? area->Width() : 0;
    text->SetActive(true);
    // It comes in from half a screen beyond the left edge, wholly out of sight, at the height the template gives it.
    text->SetLocalPosition({-width, text->LocalPosition().y, 0});
    doubleEffectText->color = kWhite;
    doubleEffectText->SetText(std::string(id), std::string(msg0), std::string(msg1));
    AudioController::Instance().SoundPlay(AudioName::Main_DoubleGet);

    const Ref<MyText> label = doubleEffectText;
    Sequence::Create(this)
        .Append(Tween::LocalMoveX(text, 0, kBannerSlideSeconds))
        .AppendInterval(kBannerRestSeconds)
        .AppendCallback([label] {
            if (label) Tween::Tint(label, kClear, kBannerFadeSeconds);
        })
        .Append(Tween::LocalMoveX(text, width / 2 + kBannerBeyond, kBannerSlideSeconds))
        .OnComplete([this] { HideDoubleEffect(); });
}

void UIMainMenuPanel::HideDoubleEffect() {
    const auto hide = [this] {
        if (doubleEffectNode) doubleEffectNode->SetActive(false);
        if (doubleEffectBg) doubleEffectBg->node->SetActive(false);
        if (doubleEffectText) doubleEffectText->node->SetActive(false);
        isDoubleTweening = false;
    };
    if (!doubleEffectBg) {
        hide();
        return;
    }
    Tween::Fade(doubleEffectBg, 0, kBannerFadeSeconds).OnComplete(hide);
}

// The hints at the double button.

void UIMainMenuPanel::SetGuideWatchDouble() {
    guideWatchDouble = 1;
    Preferences::SetInt(kGuideWatchKey, 1);
}

void UIMainMenuPanel::ShowGuideDouble() {
    guideWatchDouble = Preferences::GetInt(kGuideWatchKey, 0);
    if (UIGuide::isGuide || guideWatchDouble == 1) return;
    SetGuideWatchDouble();
    if (uiDouble) uiDouble->guideTemp = 1;
    UIGuide::ComeGuideDouble(btnDouble);
}

void UIMainMenuPanel::ShowGuideDoubleOver() {
    guideWatchDoubleOver = Preferences::GetInt(kGuideOverKey, 0);
    if (!canGuideOver || guideWatchDoubleOver == 1) return;
    // The multiplier panel that the end of double income shows lies over the button: the hint waits for it to go.
    if (doubleNode && doubleNode->IsActive()) return;
    guideWatchDoubleOver = 1;
    Preferences::SetInt(kGuideOverKey, 1);
    UIGuide::ComeGuideDoubleOver(btnDouble);
}

}  // namespace fm
