/*
 * Tracks one plot's growth time and mirrors it in a timer bubble borrowed from a pool. OnSow
 * obtains and shows the bubble and sets _growTime back to zero; later changes of _growTime reach
 * ShowProgress through the subscription made in OnStart. The pool may give the bubble to another
 * plot meanwhile, so the code checks Follows(node) before it fills, scales, recolours or hides one
 * it has held for a while.
 */
#include "farm/crops/CropGridBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/bubbles/TimerUIView.h"
#include "foundation/util/SpriteMgr.h"
#include "scene/building/SceneObjMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/GameManager.h"
#include "state/IGame.h"

namespace fm {
namespace {

/// Over the plot, in canvas units.
constexpr Vec3 kTimerOffset{0, 100, 0};
constexpr float kPressedScale = 2;
constexpr float kPressSeconds = 0.2f;
/// What one press of the speed button takes off.
constexpr float kPressGain = 1;
constexpr int kNormalSprite = 0;
constexpr int kBoostedSprite = 1;

void SetFill(const Ref<TimerUIView>& view, int spriteIndex) {
    // If the view, the sprite manager or the picture is missing, the fill keeps the picture it
    // has.
    if (!view || !view->fillImg) return;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (!sprites || !sprites->vipState.HasIndex(spriteIndex)) return;
    view->fillImg->SetSprite(sprites->vipState[spriteIndex]);
}

}  // namespace

void CropGridBase::OnCreate() {
    isLeisure = true;
    _curState = CropState::None;
    _growTime.Set(0);
    timer = 0;
}

void CropGridBase::OnStart() {
    InitFarmerAddSpeed();
    _growTime.Subscribe(this, &CropGridBase::ShowProgress);
}

void CropGridBase::OnDestroy() {
    ReleaseTimerUI();
}

bool CropGridBase::IsPlaying() {
    const Ref<GameManager> game = GameManager::Current();
    // Without a GameManager the answer is true, so its absence does not stop the plots.
    return !game || game->gameState() == GameState::Play;
}

void CropGridBase::ShowProgress(float growTime) {
    // A plot that was never sown, such as one of a showcase scene, has nothing to show yet.
    if (!_timerUIView) return;
    if (_productTime == 0) {
        // "Division by zero"
        Log::Error("除数为0！！！");
        return;
    }
    // The share of the production time that has passed: 3 s of 12 fill the ring to 0.25.
    if (_timerUIView->Follows(node)) _timerUIView->UpdateProgress(growTime / _productTime);
}

void CropGridBase::InitTimerUI() {
    // The pool takes a bubble back once its plot has been hidden; then it may be somebody else's.
    if (_timerUIView && !_timerUIView->Follows(node)) _timerUIView = nullptr;
    if (_timerUIView) return;
    const Ref<BubbleMgr> bubbles = BubbleMgr::Current();
    if (!bubbles) return;
    _timerUIView = bubbles->ShowTimerUI(node, kTimerOffset);
    // Follows goes by isShow and the followed node, not by whether the bubble's node is active, so
    // a hidden bubble stays reserved for this plot.
    if (_timerUIView) _timerUIView->node->SetActive(false);
}

void CropGridBase::ReleaseTimerUI() {
    // Resetting a bubble that now follows another plot would take it away from that plot; in that
    // case only the reference is dropped.
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->ResetBubble();
    _timerUIView = nullptr;
}

void CropGridBase::OnSow() {
    // The bubble has to come first, because InitFarmerAddSpeed returns early without one and the
    // fill would keep an outdated picture.
    InitTimerUI();
    InitFarmerAddSpeed();
    if (_timerUIView) _timerUIView->node->SetActive(true);
    _growTime.Set(0);
    ShowProgress(0);
}

void CropGridBase::DoHarvest() {
    if (_timerUIView && _timerUIView->Follows(node)) _timerUIView->node->SetActive(false);
}

void CropGridBase::SetProductTimeAndOuput(float productTime, double output) {
    _productTime = productTime;
    _output = output;
    // Redraws at once instead of waiting for the next change of _growTime. With 5 s grown, a cut
    // from 20 s to 10 s moves the ring from 0.25 to 0.5.
    if (_productTime != 0 && _timerUIView && _timerUIView->Follows(node))
        _timerUIView->UpdateProgress(_growTime.Value() / _productTime);
}

void CropGridBase::InitFarmerAddSpeed() {
    const Ref<UIMainMenuPanel> mainScreen = IGame::GetUIMain();
    if (!mainScreen || !_timerUIView) return;
    const Ref<SceneObjMgr> sceneObjects = SceneObjMgr::Current();
    const bool held = sceneObjects && sceneObjects->IsFarmerSpeed(_gridId);
    if (mainScreen->isStockSpeed || held) {
        FarmerAddSpeed();
    } else {
        FarmerAddSpeedEnd();
    }
}

void CropGridBase::AddSpeedClickDown() {
    if (!_timerUIView) return;
    if (_timerUIView->Follows(node)) Tween::Scale(_timerUIView->node, kPressedScale, kPressSeconds);
    // Both clocks move by the same second, one up and one down, to stay in step. With 0.4 s left,
    // timer becomes -0.6, so code that tests it has to accept values below zero.
    _growTime.Set(_growTime.Value() + kPressGain);
    timer -= kPressGain;
    InitFarmerAddSpeed();
}

void CropGridBase::AddSpeedClickUp() {
    if (!_timerUIView) return;
    if (_timerUIView->Follows(node)) Tween::Scale(_timerUIView->node, 1, kPressSeconds);
    InitFarmerAddSpeed();
}

void CropGridBase::FarmerAddSpeed() {
    if (_timerUIView && _timerUIView->Follows(node)) SetFill(_timerUIView, kBoostedSprite);
}

void CropGridBase::FarmerAddSpeedEnd() {
    if (_timerUIView && _timerUIView->Follows(node)) SetFill(_timerUIView, kNormalSprite);
}

}  // namespace fm
