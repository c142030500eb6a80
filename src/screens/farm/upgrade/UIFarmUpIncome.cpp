// The farm window's income per minute, which counts up when it rises, and the bubble of the manager's bonuses.

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "state/IGame.h"

namespace fm {
namespace {

// Writes the income figure and runs a bubble that closes by itself. UpdateIncome compares the new
// figure with the last one given, kept in currentIncomeNum, and either writes it or counts up to
// it; both ways pass through StopTweener first, so two animations never write the text at once.
// The bubble's text is rebuilt on each opening, then bubbleTween carries it through growing,
// waiting and shrinking.
constexpr int kIncomeDecimals = 2;
constexpr float kCountUpSeconds = 1;
constexpr float kPopSeconds = 0.05f;
constexpr float kPopScale = 1.4f;
constexpr Color kRising{30 / 255.0f, 1, 115 / 255.0f, 1};

constexpr const char* kManagerBonus = "287";
constexpr const char* kNoBonus = "2013";
constexpr float kBubbleTextWidth = 380;
constexpr float kBubbleLineHeight = 40;
constexpr float kBubbleTextPadding = 20;
constexpr Vec2 kBubbleFrame{20, 20};
constexpr float kBubbleSmall = 0.3f;
constexpr float kBubbleSeconds = 0.3f;
constexpr float kBubbleStays = 2;

}  // namespace

void UIFarmUp::UpdateIncome(double income) {
    // Only a rise from a known figure counts up. A first value is written directly, and so is a
    // fall or a repeat: giving 800 again during a count from 500 to 800 ends the count and shows
    // 800.
    if (currentIncomeNum > 0 && income > currentIncomeNum) {
        UpdateSaleTween(currentIncomeNum, income);
    } else {
        UpdateSale();
        incomeText->SetContent(UnitUtils::ConvertToUnit(income, kIncomeDecimals));
    }
    // This holds the target, not the number on screen, so a rise in the middle of a count starts
    // the next count from the earlier target.
    currentIncomeNum = income;
}

void UIFarmUp::UpdateSale() {
    StopTweener();
    incomeText->node->SetLocalScale(Vec3(1));
    incomeText->color = kWhite;
}

void UIFarmUp::StopTweener() {
    if (tween.IsPlaying()) tween.Kill();
    // The count is held in tween, but the pops are separate tweens on the text's node and need
    // their own stop.
    Tween::KillAll(incomeText->node);
}

void UIFarmUp::UpdateSaleTween(double start, double to) {
    // A count cut short can leave the text coloured and enlarged. The new count's callbacks set
    // both again and restore them at the end.
    StopTweener();
    const Ref<MyText> text = incomeText;
    tween = TextNum(
        incomeText, start, to, kCountUpSeconds,
        [text] {
            text->color = kRising;
            Tween::Scale(text->node, kPopScale, kPopSeconds);
        },
        [text] {
            text->color = kWhite;
            Tween::Scale(text->node, 1, kPopSeconds);
        },
        "");
}

// Counts linearly and writes the formatted value with the suffix at every step. Either callback
// may be empty. The caller has to keep the returned tween if it wants to stop the count.
Tween UIFarmUp::TextNum(Ref<MyText> text, double startNum, double toNum, float time, Tween::Callback startAction,
                        Tween::Callback endAction, std::string suplus) {
    Tween counting = Tween::Value<double>(text, startNum, toNum, time, [text, suplus](double value) {
                         text->SetContent(UnitUtils::ConvertToUnit(value, kIncomeDecimals) + suplus);
                     }).SetEase(Ease::Linear);
    if (startAction) counting.OnStart(std::move(startAction));
    if (endAction) counting.OnComplete(std::move(endAction));
    return counting;
}

void UIFarmUp::OnOpenIncomeDetailBubble() {
    std::string lines;
    int count = 0;
    // A negative card means no manager works here, which leads to the "no bonus" text below.
    if (const int card = ManagerRules::WorkingCard(farmId); card >= 0) {
        const int person = IGame::managerId[card];
        const int managerLv = IGame::managerLv[card];
        // Away from its farms a manager still gives half of each skill, as its tab says; the bubble tells that half
        // rather than that there is nothing.
        const bool expert = ManagerRules::IsExpert(person, farmId);
        for (int slot = 0; slot < ManagerRules::kSlots; ++slot) {
            if (ManagerRules::SlotLocked(person, slot, managerLv)) continue;
            const float value = ManagerRules::SlotValue(person, slot, IGame::managerPower[card][slot],
                                                        IGame::managerLvTrain[card], expert);
            // The last managers name bonus kinds that have no row, and so no words.
            const std::string line = ManagerRules::SlotText(person, slot, ToText(value));
            if (line.empty()) continue;
            lines += line + "\n";
            ++count;
        }
    }
    if (count > 0) {
        lines = ILocal::GetById(kManagerBonus) + ":\n" + lines;
        // The heading takes a line too. Two skills make three lines, so the text is 3 * 40 + 20 =
        // 140 high and the bubble 160.
        ++count;
    }
    if (lines.empty()) {
        incomeDetailText->SetText(kNoBonus);
        count = 1;
    } else {
        incomeDetailText->SetContent(lines);
    }
    const Vec2 textSize{kBubbleTextWidth, count * kBubbleLineHeight + kBubbleTextPadding};
    if (const Ref<RectTransform> rect = incomeDetailText->node->Get<RectTransform>()) rect->SetSize(textSize);
    if (const Ref<RectTransform> rect = incomeDetailBubble->Get<RectTransform>())
        rect->SetSize(textSize + kBubbleFrame);

    Tween::KillAll(incomeDetailBubble);
    // The wait before closing belongs to the window, not to the bubble's node, so KillAll does not
    // reach it. Left running, it would close the newly opened bubble too early.
    bubbleTween.Kill();
    // The small scale is set before the node is shown, so the bubble does not flash at its old
    // size.
    incomeDetailBubble->SetLocalScale(Vec3(kBubbleSmall));
    incomeDetailBubble->SetActive(true);
    bubbleTween = Tween::Scale(incomeDetailBubble, 1, kBubbleSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        bubbleTween = Tween::Delay(this, kBubbleStays, [this] { OnHideIncomeDetailBubble(true); });
    });
}

// Without animation the wait and the scaling are both dropped and the bubble vanishes at once,
// whatever state it was in. With animation it shrinks first and is hidden when that ends.
void UIFarmUp::OnHideIncomeDetailBubble(bool showAnim) {
    if (!showAnim) {
        bubbleTween.Kill();
        Tween::KillAll(incomeDetailBubble);
        incomeDetailBubble->SetActive(false);
        return;
    }
    // A bubble that is already hidden has nothing to shrink.
    if (!incomeDetailBubble->IsActive()) return;
    Tween::KillAll(incomeDetailBubble);
    const Ref<Node> bubble = incomeDetailBubble;
    bubbleTween =
        Tween::Scale(incomeDetailBubble, kBubbleSmall, kBubbleSeconds).SetEase(Ease::InBack).OnComplete([bubble] {
            bubble->SetActive(false);
        });
}

}  // namespace fm
