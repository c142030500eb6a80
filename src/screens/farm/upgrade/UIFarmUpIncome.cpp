// The farm window's income per minute, which counts up when it rises, and the bubble of the manager's bonuses.

#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "foundation/text/ILocal.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "state/IGame.h"
#include "state/config/builtin/ManagerExcel.h"
#include "state/config/builtin/ManagerTrain.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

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

/// Whether the manager counts at this farm: 0 in its list is every farm, n is farm n - 1.
bool IsExpert(int managerRow, int farmId) {
    for (const std::string& entry : Split(ManagerExcel::expertise[managerRow], ',')) {
        const auto farm = ParseInt(entry);
        if (farm && (*farm == 0 || *farm == farmId + 1)) return true;
    }
    return false;
}

}  // namespace

void UIFarmUp::UpdateIncome(double income) {
    if (currentIncomeNum > 0 && income > currentIncomeNum) {
        UpdateSaleTween(currentIncomeNum, income);
    } else {
        UpdateSale();
        incomeText->SetContent(UnitUtils::ConvertToUnit(income, kIncomeDecimals));
    }
    currentIncomeNum = income;
}

void UIFarmUp::UpdateSale() {
    StopTweener();
    incomeText->node->SetLocalScale(Vec3(1));
    incomeText->color = kWhite;
}

void UIFarmUp::StopTweener() {
    if (tween.IsPlaying()) tween.Kill();
    Tween::KillAll(incomeText->node);
}

void UIFarmUp::UpdateSaleTween(double start, double to) {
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
    if (IGame::managerWorking.Contains(farmId)) {
        const int card = IGame::managerWorking.At(farmId);
        const bool known = card >= 0 && card < IGame::managerId.Count() && card < IGame::managerLv.Count() &&
                           card < IGame::managerLvTrain.Count() && card < IGame::managerPower.Count();
        const int row = known ? IGame::managerId[card] : -1;
        if (row >= 0 && row < ManagerExcel::kRows && IsExpert(row, farmId)) {
            const int managerLv = IGame::managerLv[card];
            const int trainLv = IGame::managerLvTrain[card];
            const float ratio = trainLv >= 0 && trainLv < ManagerTrain::kRows ? ManagerTrain::ratio[trainLv] : 0;
            for (int slot = 0; slot < ManagerExcel::kSkills; ++slot) {
                if (managerLv < ManagerExcel::unlock[row][slot] - 1) continue;
                const int kind = ManagerExcel::attribute1[row][slot];
                // The last managers name bonus kinds that have no row, and so no words.
                if (kind < 0 || kind >= Upgrade::kRows) continue;
                float value = static_cast<float>(ManagerExcel::attribute2[row][slot] +
                                                 IGame::managerPower[card][slot] * ManagerExcel::attribute3[row][slot]);
                if (trainLv > 0) value *= 1 + ratio;
                lines += ILocal::GetById(Upgrade::desc[kind], {ToText(value)}) + "\n";
                ++count;
            }
        }
    }
    if (count > 0) {
        lines = ILocal::GetById(kManagerBonus) + ":\n" + lines;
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
    bubbleTween.Kill();
    incomeDetailBubble->SetLocalScale(Vec3(kBubbleSmall));
    incomeDetailBubble->SetActive(true);
    bubbleTween = Tween::Scale(incomeDetailBubble, 1, kBubbleSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        bubbleTween = Tween::Delay(this, kBubbleStays, [this] { OnHideIncomeDetailBubble(true); });
    });
}

void UIFarmUp::OnHideIncomeDetailBubble(bool showAnim) {
    if (!showAnim) {
        bubbleTween.Kill();
        Tween::KillAll(incomeDetailBubble);
        incomeDetailBubble->SetActive(false);
        return;
    }
    if (!incomeDetailBubble->IsActive()) return;
    Tween::KillAll(incomeDetailBubble);
    const Ref<Node> bubble = incomeDetailBubble;
    bubbleTween =
        Tween::Scale(incomeDetailBubble, kBubbleSmall, kBubbleSeconds).SetEase(Ease::InBack).OnComplete([bubble] {
            bubble->SetActive(false);
        });
}

}  // namespace fm
