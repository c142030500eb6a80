// The farm window's training: the working manager grows by using up spare cards of no higher quality, and an overlay
// plays the two cards meeting and the bar filling. The result is applied before the animation, so skipping it or
// closing the overlay never loses it.

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/menu/TopFixedPanel.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"

namespace fm {
namespace {

// Passed to SetText as a key, like the two below; strings built in this code, such as 30/100, go
// through SetContent instead.
constexpr const char* kFullyTrained = "25";
constexpr const char* kTrainingBonus = "1800";
constexpr const char* kTrainingLine = "1805";
// Turns a ratio into percent before it becomes text, so 0.25 is shown as 25.
constexpr float kPercent = 100;

// The overlay's animation.
constexpr float kPortraitStartX = 200;
// Both portraits start at this height, at x -200 and 200, and the tweens move just x, so they meet
// at 0.
constexpr float kPortraitY = 64;
constexpr float kMeetSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashScale = 1.5f;
// Longer than the 0.3 second flash, so the bar starts to move after the flash has ended. The
// enlarged bonus also waits this long before it shrinks back.
constexpr float kFillDelay = 0.5f;
constexpr float kLevelFillSeconds = 1.5f;
constexpr float kRollSeconds = 0.5f;
constexpr float kBonusPop = 1.2f;
constexpr float kBonusPopSeconds = 0.2f;
constexpr Color kConsumedGrey{0.5f, 0.5f, 0.5f, 1};

std::string ProgressOf(int card) {
    return std::to_string(IGame::managerTrainExp[card]) + "/" + std::to_string(UIFarmUp::GetTrainNeedExp(card));
}

// The cast keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A need of
// zero counts as a full bar and avoids the division.
float FillOf(int card) {
    const int need = UIFarmUp::GetTrainNeedExp(card);
    return need > 0 ? static_cast<float>(IGame::managerTrainExp[card]) / static_cast<float>(need) : 1;
}

std::string BonusOf(int card) {
    return ToText(UIFarmUp::GetTrainRatio(card) * kPercent);
}

/// The card's experience over what its next level needs, or that it is fully trained.
void ShowTrainProgress(const Ref<MyText>& text, int card) {
    if (!text) return;
    if (IGame::IsTrainMax(card)) {
        text->SetText(kFullyTrained);
    } else {
        text->SetContent(ProgressOf(card));
    }
}

}  // namespace

void UIFarmUp::BtnOpenTrain() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageTrain) main->OpenUI(pageTrain);
    UpdateTrain();
}

void UIFarmUp::BtnCloseTrain() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageTrain) main->CloseUI(pageTrain);
}

// Refills the whole page from the current game state, so it can be called after any change. With
// no working manager it returns early and leaves the page as it was.
void UIFarmUp::UpdateTrain() {
    const int working = ManagerRules::WorkingCard(farmId);
    if (working < 0) return;
    UpdateManager(trainManager, working, false);
    const std::string ratio = BonusOf(working);
    for (const Ref<MyText>& line : desTrain) {
        if (line) line->SetText(kTrainingLine, ratio);
    }
    if (addTrain) addTrain->SetText(kTrainingBonus, ratio);
    const bool full = IGame::IsTrainMax(working);
    ShowTrainProgress(progressText, working);
    if (progressTrain) progressTrain->SetValue(full ? 1 : FillOf(working));
    ManagerView::SetActive(tipLvMax, full);
    ManagerView::SetActive(tipLvMaxNo, !full);
    ManagerView::SetActive(gridTrain, !full);

    const int cards = IGame::managerId.Count();
    // Cells share the index of the cards: trainCells[k] stands for card k, and cards that can't be
    // used leave their cell hidden rather than moving the rest up.
    for (int k = 0; k < cards; ++k) ListCell(gridTrain, trainCells, k);
    // Everything is hidden first and candidates are switched on again below. Otherwise a cell
    // filled earlier could stay visible after its card was used up.
    for (const Ref<ItemManager>& cell : trainCells) {
        if (cell) cell->node->SetActive(false);
    }
    const int quality = ManagerExcel::quality[IGame::managerId[working]];
    bool anyCandidate = false;
    for (int k = 0; k < cards && k < trainCells.Count(); ++k) {
        const Ref<ItemManager>& cell = trainCells[k];
        if (!cell || k == working || !ManagerRules::HasCard(k)) continue;
        // With a working manager of quality 2, cards of quality 1 and 2 may be used up and one of
        // quality 3 may not. A card working on any farm is left out too.
        if (ManagerExcel::quality[IGame::managerId[k]] > quality || isWorking(k) >= 0) continue;
        anyCandidate = true;
        cell->node->SetActive(true);
        UpdateManager(cell, k, false);
        ManagerView::SetActive(cell->btnBuy, false);
        ManagerView::SetActive(cell->btnChange, false);
        if (cell->powerFarm) cell->powerFarm->node->SetActive(false);
        ManagerView::SetActive(cell->btnTrain, true);
        if (cell->addExpTrain) {
            cell->addExpTrain->node->SetActive(true);
            // GetTrainEat is also what BtnManagerTrain adds, so the label and the real gain come
            // from the same calculation.
            cell->addExpTrain->SetContent("EXP+" + std::to_string(GetTrainEat(k)));
        }
    }
    ManagerView::SetActive(tipLvNoManager, !anyCandidate);
}

// Fills the overlay with the state before training, applies the gain, uses up the card, and then
// lets PlayTrainMatch animate from the old values to the new ones.
void UIFarmUp::BtnManagerTrain(const Ref<ItemManager>& manager) {
    // The card may have gone since its cell was filled, and the farm may have lost its manager.
    const int working = ManagerRules::WorkingCard(farmId);
    if (!manager || working < 0) return;
    const int eaten = manager->personIndex;
    if (!ManagerRules::HasCard(eaten) || eaten == working || isWorking(eaten) >= 0) return;

    // Stays set until the animation has settled. BtnCloseTrainMatch reads it to decide whether a
    // tap skips or closes.
    isMatching = true;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && trainMatch) main->OpenUI(trainMatch);
    UpdateManager(win, working, false);
    // Both views must be filled before DestoryCard, while the index still refers to the card being
    // used up.
    UpdateManager(lose, eaten, false);

    // Taken before GetManagerExp changes them; afterwards the starting numbers of the animation
    // could no longer be read.
    const int oldExp = IGame::managerTrainExp[working];
    const int oldNeed = GetTrainNeedExp(working);
    ShowTrainProgress(matchProgressText, working);
    if (matchProgress) matchProgress->SetValue(FillOf(working));
    if (matchAddTrain) matchAddTrain->SetText(kTrainingBonus, BonusOf(working));

    // The gain is worked out and credited while both indexes still hold, and the card is destroyed
    // last.
    const int gained = GetTrainEat(eaten);
    const bool lvUp = IGame::GetManagerExp(working, gained);
    IGame::DestoryCard(eaten);
    UpdateTrain();
    UpdateNewPage1();
    // Looked up again because `working` is an index from before the removal. If the list closes
    // up, using up card 2 turns card 5 into card 4.
    const int now = ManagerRules::WorkingCard(farmId);
    // With nobody left to animate, the flag is released so that the next tap closes the overlay.
    if (now < 0) {
        isMatching = false;
        return;
    }
    PlayTrainMatch(now, lvUp, oldExp, oldNeed);
}

// Resets what the last match left behind, then slides both portraits to the middle. The completion
// of the winner's slide starts the second stage, OnTrainCardsMet.
void UIFarmUp::PlayTrainMatch(int card, bool levelledUp, int oldExp, int oldNeed) {
    KillTrainTweens();
    const Ref<Node> winPortrait = win && win->icon ? win->icon->node : nullptr;
    const Ref<Node> losePortrait = lose && lose->icon ? lose->icon->node : nullptr;
    // Invisible until the cards meet, when OnTrainCardsMet tints it in.
    if (winIma) winIma->color = kWhite.WithAlpha(0);
    if (winPortrait) winPortrait->SetLocalPosition({-kPortraitStartX, kPortraitY, 0});
    if (losePortrait) {
        losePortrait->SetLocalPosition({kPortraitStartX, kPortraitY, 0});
        // The previous match left this icon grey.
        lose->icon->color = kWhite;
        trainTweens[0] = Tween::LocalMoveX(losePortrait, 0, kMeetSeconds);
    }
    if (!winPortrait) return;
    const Ref<UIFarmUp> self(this);
    trainTweens[1] =
        Tween::LocalMoveX(winPortrait, 0, kMeetSeconds).OnComplete([self, card, levelledUp, oldExp, oldNeed] {
            if (self) self->OnTrainCardsMet(card, levelledUp, oldExp, oldNeed);
        });
}

// Without a new level the text and bar go straight to the new values: from 30/100 with a gain of
// 20, the bar slides to 0.5. With a new level the bar first fills to 1, and ShowTrainLevelUp then
// starts it again from 0.
void UIFarmUp::OnTrainCardsMet(int card, bool levelledUp, int oldExp, int oldNeed) {
    if (lose && lose->icon) trainTweens[2] = Tween::Tint(lose->icon, kConsumedGrey, kFlashSeconds);
    if (winIma) {
        trainTweens[3] = Tween::Tint(winIma, kWhite, kFlashSeconds);
        winIma->node->SetLocalScale(Vec3(kFlashScale));
        trainTweens[4] = Tween::Scale(winIma->node, 1, kFlashSeconds);
    }
    // With no card or no bar there is nothing to wait for, so the match counts as settled at once.
    if (!ManagerRules::HasCard(card) || !matchProgress) {
        isMatching = false;
        return;
    }
    const Ref<UIFarmUp> self(this);
    // The gain is already applied, so this is the need after levelling; the branch without a new
    // level uses the old need instead.
    const std::string needText = "/" + std::to_string(GetTrainNeedExp(card));
    if (!levelledUp) {
        if (matchProgressText) {
            // Slots 5 and 6 hold the text and the bar here, but the bar fill and the bonus pop
            // when a level is gained. Just one of the two paths runs per match.
            trainTweens[5] = TopFixedPanel::TextNum(matchProgressText, oldExp, IGame::managerTrainExp[card],
                                                    kRollSeconds, 0, {}, {}, "/" + std::to_string(oldNeed));
        }
        // Settles about 1.5 seconds after the start: 0.5 to meet, 0.5 of delay and 0.5 of sliding.
        // A level gained takes about 2.5, since its fill lasts 1.5.
        trainTweens[6] =
            Tween::Slide(matchProgress, FillOf(card), kRollSeconds).SetDelay(kFillDelay).OnComplete([self] {
                if (self) self->isMatching = false;
            });
        return;
    }
    trainTweens[5] = Tween::Slide(matchProgress, 1, kLevelFillSeconds)
                         .SetDelay(kFillDelay)
                         .OnComplete([self, card, oldExp, needText] {
                             if (self) self->ShowTrainLevelUp(card, oldExp, needText);
                         });
}

void UIFarmUp::ShowTrainLevelUp(int card, int oldExp, const std::string& needText) {
    if (!ManagerRules::HasCard(card)) return;
    const Ref<UIFarmUp> self(this);
    if (matchAddTrain) {
        // The bonus grows to 1.2 and, after the delay, returns to 1. The way back has its own slot
        // so that KillTrainTweens can stop it as well.
        trainTweens[6] = Tween::Scale(matchAddTrain->node, kBonusPop, kBonusPopSeconds).OnComplete([self] {
            if (self && self->matchAddTrain) {
                self->trainTweens[8] =
                    Tween::Scale(self->matchAddTrain->node, 1, kBonusPopSeconds).SetDelay(kFillDelay);
            }
        });
    }
    if (IGame::IsTrainMax(card)) {
        if (matchProgressText) matchProgressText->SetText(kFullyTrained);
    } else {
        // Emptied so the bar shows progress within the new level; OnTrainCardsMet gets this far
        // just when matchProgress is set.
        matchProgress->SetValue(0);
        trainTweens[7] = Tween::Slide(matchProgress, FillOf(card), kRollSeconds);
        if (matchProgressText) {
            trainTweens[9] = TopFixedPanel::TextNum(matchProgressText, oldExp, IGame::managerTrainExp[card],
                                                    kRollSeconds, 0, {}, {}, needText);
        }
    }
    // The old bonus has stood here since BtnManagerTrain; the new one appears as the label starts
    // to pop.
    if (matchAddTrain) matchAddTrain->SetText(kTrainingBonus, BonusOf(card));
    isMatching = false;
}

void UIFarmUp::KillTrainTweens() {
    for (Tween& tween : trainTweens) {
        tween.Kill();
        tween = Tween{};
    }
}

void UIFarmUp::BtnCloseTrainMatch() {
    // A tap while the cards meet skips to the result; the next one closes. The last rolls of the bar and the bonus
    // may still run after the meeting, and stop with the overlay.
    const bool close = !isMatching;
    // The tweens must stop before the final state is set, or they would go on overwriting it.
    KillTrainTweens();
    ShowTrainFinal();
    isMatching = false;
    if (close) {
        if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && trainMatch) main->CloseUI(trainMatch);
    }
}

// Sets the end state directly from the current game data, without the old values. It can therefore
// run at any stage of the animation, and again on the tap that closes.
void UIFarmUp::ShowTrainFinal() {
    if (winIma) {
        winIma->color = kWhite;
        winIma->node->SetLocalScale(Vec3(1));
    }
    const auto toMiddle = [](const Ref<ItemManager>& cell, Color color) {
        if (!cell || !cell->icon) return;
        cell->icon->color = color;
        Vec3 at = cell->icon->node->LocalPosition();
        // Just x changes, to the point where the tweens would have ended; the height set by
        // PlayTrainMatch stays.
        at.x = 0;
        cell->icon->node->SetLocalPosition(at);
    };
    toMiddle(win, kWhite);
    toMiddle(lose, kConsumedGrey);
    if (matchAddTrain) matchAddTrain->node->SetLocalScale(Vec3(1));
    const int now = ManagerRules::WorkingCard(farmId);
    if (now < 0) return;
    const bool full = IGame::IsTrainMax(now);
    if (matchProgress) matchProgress->SetValue(full ? 1 : FillOf(now));
    ShowTrainProgress(matchProgressText, now);
    if (matchAddTrain) matchAddTrain->SetText(kTrainingBonus, BonusOf(now));
}

}  // namespace fm
