/*
 * Shows a farm's stock as lit marks, a warning and a low-stock effect. `OnCreate` finds the parts,
 * `OnStart` hides the warning and sets its shake going, and each `SetFarmSaleState` redraws from
 * the stock it is given.
 */
#include "farm/farms/FarmStateProgressUI.h"

#include <string>

#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr float kWarningRise = 3.5f;
constexpr float kShakeSeconds = 1;
constexpr Vec3 kShake{0, 0, 3};
constexpr int kShakeVibrato = 20;
constexpr float kShakeAgain = 2;
/// Below so many marks the gauge's effect shows.
constexpr int kLowMarks = 2;

}  // namespace

void FarmStateProgressUI::OnCreate() {
    if (const auto warning = node->Child("warningImg")) warningImg = warning->Get<Image>();
    progressMaxCount = kProgressMaxCount;
    // Counts down, so entry 0 is `progress5`, the first to light. A missing mark is left out and
    // the later ones move up.
    for (int n = kProgressMaxCount; n >= 1; --n) {
        if (const auto mark = node->Child("wenduji/progress" + std::to_string(n))) progressLst.push_back(mark);
    }
    fx_kedutiao_01 = node->Child("wenduji/fx_kedutiao_01");
}

void FarmStateProgressUI::OnStart() {
    if (!warningImg) return;
    const Ref<Node> warning = warningImg->node;
    // Hidden until the next `SetFarmSaleState`; a state set before this point loses its warning.
    warning->SetActive(false);
    if (const auto camera = Camera::Main()) warning->SetRotation(camera->node->Rotation());
    Tween::LocalMoveY(warning, kWarningRise, kShakeSeconds).SetEase(Ease::InQuint).SetYoyo();
    tweener =
        Tween::PunchRotation(warning, kShake, kShakeSeconds, kShakeVibrato, 1).SetEase(Ease::Linear).KeepWhenDone();
    // The shake takes one second and restarts every two, leaving a second of rest.
    Timer::Every(this, kShakeAgain, [this] {
        if (warningImg && tweener) tweener.Restart();
    });
}

void FarmStateProgressUI::OnDestroy() {
    tweener.Kill();
}

void FarmStateProgressUI::SetFarmSaleState(int stockNum) {
    const int step = IGame::stockMax / progressMaxCount;
    // With a maximum of 100 a step is 20, so a stock of 47 lights 2 marks. A maximum below 5 makes
    // the step 0, and no mark lights.
    const int marks = step == 0 ? 0 : stockNum / step;
    for (int i = 0; i < progressLst.Count(); ++i) {
        if (progressLst[i]) progressLst[i]->SetActive(i < marks);
    }
    if (warningImg) warningImg->node->SetActive(stockNum < kWarningStock);
    if (fx_kedutiao_01) fx_kedutiao_01->SetActive(marks < kLowMarks);
}

}  // namespace fm
