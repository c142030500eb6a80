/*
 * Drives the loading page from a per-frame step that Active starts and that stops once the new
 * scene is let in, or on Hide or destruction. The step eases the bar towards full, raises a white
 * veil near the end, and holds the scene back until the bar is nearly full and the other scene
 * operation, if there is one, is ready. Both operations are shared through GameManager; this page
 * only reads them, apart from setting the activation flag.
 */
#include "screens/main/loading/LoadingPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "shop/analytics/KelAnalystic.h"
#include "state/GameManager.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kLastWorldKey = "Game_Loaing";
constexpr const char* kFirstStartSentKey = "Game_EventQidong";
constexpr float kMusicVolume = 0.7f;

// A template that lacks a part still loads the world; the page only loses that part's look.
template <typename T>
void ReportMissing(const Ref<T>& part, const char* name) {
    if (!part) Log::Error("the loading page has no {}; loading goes on", name);
}

}  // namespace

LoadingPanel::LoadingPanel() : VoUIPage(UIType::PopUp, UIMode::HideOther, UICollider::WithBg) {
    uiPath = GamePath::LoadingPanel;
    needShowAnim = false;
    needHideAnim = false;
}

void LoadingPanel::Awake(Ref<Node>) {
    bg2 = Find("bg2");
    sldFillImg = Find<Image>("sldFillImg");
    worldName = Find<MyText>("worldName");
    worldMul = Find<MyText>("worldMul");
    white = Find<Image>("white");
    ReportMissing(bg2, "bg2");
    ReportMissing(sldFillImg, "sldFillImg");
    ReportMissing(white, "white");
    ReportMissing(worldName, "worldName");
    ReportMissing(worldMul, "worldMul");
    if (bg2) bg2->SetActive(false);
    fill = 0;
    ShowFill();
    AudioController::Instance().BGMPlay(AudioName::LoadingBGM, kMusicVolume);
}

void LoadingPanel::Active() {
    VoUIPage::Active();
    const int world = IGame::worldIdCur;
    // The default of 1 makes a first run in world 1 count as no change, so bg2 stays hidden; a
    // first run in world 2 shows it.
    const bool anotherWorld = world != Preferences::GetInt(kLastWorldKey, 1);
    if (anotherWorld) Preferences::SetInt(kLastWorldKey, world);
    if (bg2) bg2->SetActive(anotherWorld);
    if (white) white->color = Color{1, 1, 1, 0};
    if (const auto config = RebirthMgr::Instance().GetRebirthConfigByLv(world)) {
        if (worldName) worldName->SetText(config->nameId);
        if (worldMul) worldMul->SetContent(UnitUtils::GetRewardString(config->incomeCoefficientShow * 100) + "%");
    }
    // A second showing must not leave two steps running, which would fill the bar twice as fast.
    disposable.Cancel();
    disposable = Timer::EachFrame(this, [this] { Step(); });
}

float LoadingPanel::Fill() const {
    return fill;
}

void LoadingPanel::ShowFill() {
    if (sldFillImg) sldFillImg->fillAmount = fill;
}

void LoadingPanel::Step() {
    // Each frame closes a share of the gap that is left, so the bar slows as it nears 1: at 60
    // frames a second it passes 0.9 after about 2.3 seconds and 0.98 after about 3.9.
    fill = Lerp(fill, 1, Time::Delta());
    ShowFill();
    const Ref<SceneLoad>& load = GameManager::Instance().asyncOperation;
    if (!load) return;
    if (fill > kVeilFill && white) white->color.a += kVeilStep;
    if (load->allowActivation || fill < kReleaseFill) return;
    if (const Ref<SceneLoad>& unload = GameManager::Instance().asyncOperation2) {
        // Returning without cancelling keeps the step alive, so the progress is asked again in the
        // next frame.
        if (unload->Progress() < SceneLoad::kReady) return;
        LetSceneIn();
    } else {
        LetSceneIn();
        if (Preferences::GetInt(kFirstStartSentKey, 0) == 0) {
            Preferences::SetInt(kFirstStartSentKey, 1);
            KelAnalystic::Analystic("guide_new", {{"btn_guide", "qidong"}});
        }
    }
    disposable.Cancel();
}

void LoadingPanel::LetSceneIn() {
    fill = 1;
    ShowFill();
    // The operation is not checked here; Step has already found it non-null before calling.
    GameManager::Instance().asyncOperation->allowActivation = true;
}

void LoadingPanel::Hide() {
    disposable.Cancel();
    // Active does not reset the bar, so it is emptied here for the next showing.
    fill = 0;
    ShowFill();
    VoUIPage::Hide();
}

void LoadingPanel::UIOnDestroy() {
    disposable.Cancel();
    VoUIPage::UIOnDestroy();
}

}  // namespace fm
