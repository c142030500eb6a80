#include "screens/main/options/UIGoodGame.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "foundation/ui/TipUIPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/IGame.h"
#include "state/config/Settings.h"

namespace fm {
namespace {

constexpr const char* kThanksText = "782";
constexpr float kStarGrow = 0.2f;
constexpr float kStarFirstScale = 0.1f;
constexpr float kTopStarScale = 1.2f;
constexpr float kTopStarPause = 0.2f;
constexpr float kFadeOut = 0.4f;
constexpr float kGlimmerFade = 0.5f;

}  // namespace

void UIGoodGame::Describe(Schema& schema) {
    schema.Field("stars", &UIGoodGame::stars);
    schema.Method("Close", &UIGoodGame::Close);
    schema.Method("BtnStar", &UIGoodGame::BtnStar);
}

void UIGoodGame::Open() {
    index = -1;
    // A reveal cut short by an earlier close starts again from the first star.
    startIndex = -1;
    rated_ = false;
    for (const Ref<Image>& star : stars) star->node->SetActive(false);
    StartReveal();
    glimmer_.Cancel();
    glimmer_ = Routine::Every(this, kGlimmerStart, kGlimmerEvery, [this] { ShowStarRepeat(); });
}

void UIGoodGame::StartReveal() {
    reveal_.Cancel();
    reveal_ = Routine::Every(this, kRevealStart, kRevealEvery, [this] { ShowStart(); });
}

void UIGoodGame::ShowStart() {
    ++startIndex;
    if (startIndex >= stars.Count()) {
        reveal_.Cancel();
        startIndex = -1;
        return;
    }
    const Ref<Image> star = stars[startIndex];
    const Ref<Node> shape = star->node;
    shape->SetLocalScale(kStarFirstScale);
    star->color = kWhite;
    shape->SetActive(true);
    if (!IsTop(startIndex)) {
        Tween::Scale(shape, 1, kStarGrow);
        return;
    }
    Sequence::Create(this)
        .Append(Tween::Scale(shape, kTopStarScale, kStarGrow))
        .AppendInterval(kTopStarPause)
        .AppendCallback([this] {
            for (const Ref<Image>& each : stars) Tween::Fade(each, 0, kFadeOut);
        })
        .Append(Tween::Scale(shape, 1, kStarGrow));
}

void UIGoodGame::ShowStarRepeat() {
    for (const Ref<Image>& star : stars) {
        Sequence::Create(star)
            .Append(Tween::Fade(star, 1, kGlimmerFade))
            .Append(Tween::Fade(star, 0, kGlimmerFade).SetEase(Ease::Linear));
    }
}

void UIGoodGame::BtnStar(int star) {
    if (star < 0 || star >= stars.Count()) {
        Log::Error("there is no star {}", star);
        return;
    }
    // A second press would open the page and report the rating twice.
    if (rated_) return;
    rated_ = true;
    StopRepeats();
    for (const Ref<Image>& each : stars) {
        Tween::KillAll(each->node);
        // The glimmer is a fade of the picture; left running, it would take the lit stars away again.
        Tween::KillAll(each);
    }
    Tween::Delay(this, kPressDelay, [this, star] { Rate(star); });
}

void UIGoodGame::Rate(int star) {
    index = star;
    const bool top = IsTop(star);
    if (top) {
        StartReveal();
    } else {
        for (int i = 0; i <= star; ++i) {
            stars[i]->color = kWhite;
            stars[i]->node->SetLocalScale(1);
            stars[i]->node->SetActive(true);
        }
    }
    Tween::Delay(this, top ? kTopRatingWait : kOtherRatingWait, [this, top] { Finish(top); });
}

void UIGoodGame::Finish(bool topRating) {
    if (topRating) {
        Log::Message("5星好评");
        Preferences::SetInt(kFiveStarKey, 1);
        // Without a store page to rate on, the player is thanked instead of told that the page is missing.
        if (Settings::AddressOf(Address::StorePage).empty()) {
            VoUIPage::ShowPage<TipUIPanel>(kThanksText);
        } else {
            Settings::Open(Address::StorePage);
        }
        KelAnalystic::Analystic("fullscore", {{"star", "1"}});
    } else {
        VoUIPage::ShowPage<TipUIPanel>(kThanksText);
        // Without a community page the thanks stay on screen; a second toast would replace them at once.
        if (!Settings::AddressOf(Address::CommunityPage).empty()) Settings::Open(Address::CommunityPage);
    }
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

void UIGoodGame::StopRepeats() {
    reveal_.Cancel();
    glimmer_.Cancel();
}

void UIGoodGame::Close() {
    StopRepeats();
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

}  // namespace fm
