/*
 * Runs the box on the map from its coming to its going. `ShowBox` puts one out, closed and with
 * its panel; `Hidden` plays the opening and removes the box after a delay, while `HiddenCurrent`
 * removes it at once. A tap goes through `OpenBox` to `ObjMgr` and does not call `Hidden`
 * directly. `isBox` guards both ends: no second box comes while it is set, and no tap counts once
 * it is cleared.
 */
#include "scene/box/BoxConterller.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/ISave.h"
#include "scene/box/PinOver.h"
#include "scene/box/UIBox.h"
#include "scene/hub/ObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr int kWoodRoll = 2;
constexpr int kCopperRoll = 3;
constexpr float kHideAfterSeconds = 2;
constexpr float kOpenSoundAfterSeconds = 1;
/// The lid swings back, with a little bounce, while the box hops.
constexpr Vec3 kLidOpen{-115, 0, 0};
constexpr float kLidSeconds = 0.45f;
constexpr float kShakeSeconds = 0.5f;
constexpr Vec3 kShake{0, 0, 14};
constexpr int kShakeVibrato = 8;
constexpr float kHopHeight = 0.04f;

}  // namespace

void BoxConterller::Describe(Schema& schema) {
    schema.Field("render0", &BoxConterller::render0);
    schema.Field("render1", &BoxConterller::render1);
    schema.Field("mesh0", &BoxConterller::mesh0);
    schema.Field("mesh1", &BoxConterller::mesh1);
    schema.OptionalField("boxPos", &BoxConterller::boxPos);
    schema.Field("effectOpen", &BoxConterller::effectOpen);
    schema.Field("boxWarning", &BoxConterller::boxWarning);
    schema.Method("OpenBox", &BoxConterller::OpenBox);
}

void BoxConterller::OpenBox() {
    if (!isBox) return;
    // Wood is tested before copper because `Hidden` resets `boxType` to 0, which is also `kWood`.
    // In the other order, a copper box reset during its own call would pass as a wood one too.
    if (boxType == kWood) ObjMgr::Instance().HiddenBox(kWoodRoll, -1);
    if (boxType == kCopper) ObjMgr::Instance().HiddenBox(kCopperRoll, -1);
    UIGuide::GuideZhuangshi5();
    AudioController::Instance().SoundPlay(AudioName::MainScene_ClickBox, 1);
}

void BoxConterller::ShowBox(int type) {
    if (isBox) {
        Log::Error("已存在宝箱");
        return;
    }
    // A box that comes while the last one is still opening must not be hidden by its timer.
    boxTween.Kill();
    InitUI();
    if (ui) ui->SetActive(true);
    isBox = true;
    boxType = type;
    ShowKind(type);
    // Switched off here so that `Hidden` can start it afresh by switching it on.
    if (effectOpen) effectOpen->SetActive(false);
    // Tweens left from an earlier opening are stopped first; one still running would turn the lid
    // again after it is set closed below.
    Tween::KillAll(render1);
    Tween::KillAll(node);
    if (render1) render1->SetLocalEuler({});
    if (render0) render0->SetLocalEuler({});
    node->SetActive(true);
    ISave::SetInt("Game_HaveBox", 1);
    ISave::SetInt("Game_HaveBox_BoxType", type);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ShowBoxTimers(false, type == kGold);
}

// The kind is the index into both lists, so a kind beyond a list's end hides all of its looks.
void BoxConterller::ShowKind(int type) {
    for (int i = 0; i < mesh0.Count(); ++i) {
        if (mesh0[i]) mesh0[i]->SetActive(i == type);
    }
    for (int i = 0; i < mesh1.Count(); ++i) {
        if (mesh1[i]) mesh1[i]->SetActive(i == type);
    }
}

void BoxConterller::InitUI() {
    if (ui || !boxWarning) return;
    const Ref<Node> root = IGame::GetRootBubble();
    // Nothing is kept when the root is missing, so the next `ShowBox` tries again.
    if (!root) return;
    ui = boxWarning.Instantiate(root);
    ui->SetLocalScale(1);
}

void BoxConterller::Hidden() {
    // Cleared first, so a tap during the opening does nothing although the box is still in view.
    isBox = false;
    boxType = 0;
    // Switching the box off and on restarts its effects.
    node->SetActive(false);
    node->SetActive(true);
    if (effectOpen) effectOpen->SetActive(true);
    if (ui) ui->SetActive(false);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        if (main->uiBox) main->uiBox->BtnClose();
    }
    PlayOpening();
    // An older timer would otherwise hide the box too early.
    boxTween.Kill();
    boxTween =
        Sequence::Create(this).AppendInterval(kHideAfterSeconds).AppendCallback([this] { node->SetActive(false); });
    // Not part of `boxTween`, so killing that timer does not silence this sound.
    Tween::Delay(this, kOpenSoundAfterSeconds,
                 [] { AudioController::Instance().SoundPlay(AudioName::MainScene_OpenBox, 1); });
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->ShowBoxTimers(true, false);
}

// The shake takes 0.5 seconds, then the lid and the hop run together for 0.45. The movement is
// over at 0.95, just before the sound at 1 second and well before the box is hidden at 2.
void BoxConterller::PlayOpening() {
    if (!render1) return;
    Tween::KillAll(render1);
    Tween::KillAll(node);
    Sequence::Create(this)
        .Append(Tween::PunchRotation(node, kShake, kShakeSeconds, kShakeVibrato))
        .Append(Tween::LocalRotate(render1, kLidOpen, kLidSeconds).SetEase(Ease::OutBack))
        .Join(Tween::Jump(node, node->Position(), kHopHeight, kLidSeconds));
}

void BoxConterller::HiddenCurrent() {
    isBox = false;
    boxType = 0;
    // A hide still pending from an earlier opening is dropped, as the box goes right now.
    boxTween.Kill();
    node->SetActive(false);
    if (ui) ui->SetActive(false);
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) {
        if (main->uiBox) main->uiBox->BtnClose();
        main->ShowBoxTimers(true, false);
    }
}

// Pins the panel again on each late update while it shows, so it keeps its place over the box when
// the view moves.
void BoxConterller::OnLateUpdate() {
    if (!ui || !ui->IsActive()) return;
    PinOver(ui, node->Position(), add);
}

}  // namespace fm
