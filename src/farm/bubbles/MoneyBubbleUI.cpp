/*
 * Shows one amount of coins as a short rise and fade. ShowBubble stores the point and offset,
 * restarts the tween and places the bubble once, and OnLateUpdate places it again on each later
 * frame while isShow holds. The tween moves the content child and the placing moves the root node,
 * so neither overwrites the other's position.
 */
#include "farm/bubbles/MoneyBubbleUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "farm/bubbles/BubblePlace.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {
namespace {

constexpr float kRise = 30;
constexpr float kHalfSeconds = 0.5f;
constexpr int kDecimals = 2;

}  // namespace

void MoneyBubbleUI::OnCreate() {
    const auto content = node->Child("moneyContent");
    moneyContent = content ? content->Get<AlphaGroup>() : nullptr;
    const auto mark = node->Child("moneyContent/doubleImg");
    doubleImg = mark ? mark->Get<Image>() : nullptr;
    const auto text = node->Child("moneyContent/moneyTxt");
    moneyTxt = text ? text->Get<MyText>() : nullptr;
    if (!moneyContent || !doubleImg || !moneyTxt)
        Log::Error("The money bubble lacks moneyContent, doubleImg or moneyTxt: {}", node->Path());
    if (doubleImg) doubleImg->node->SetActive(false);
    if (moneyTxt) moneyTxt->node->SetActive(false);
}

void MoneyBubbleUI::ShowBubble(double amount, Vec3 position, bool isDouble, Vec3 offset) {
    personVec = position;
    add = offset;
    isShow = true;
    // The old sequence must go first: if it ran on, its completion would hide the new amount
    // halfway.
    Tween::KillAll(this);
    if (moneyContent) {
        moneyContent->alpha = 0;
        moneyContent->node->SetLocalPosition({0, -kRise, 0});
    }
    if (moneyTxt) {
        moneyTxt->SetContent(UnitUtils::ConvertToUnit(amount, kDecimals));
        moneyTxt->node->SetActive(true);
    }
    if (doubleImg) doubleImg->node->SetActive(isDouble);
    node->SetActive(true);
    // Places the node at once instead of a frame late. It needs isShow set above, since
    // OnLateUpdate returns early without it.
    OnLateUpdate();

    const Ref<Node> content = moneyContent ? moneyContent->node : nullptr;
    // Join runs beside the step before it: from 0 to 0.5 s the content climbs from -30 to 0 and
    // fades in, from 0.5 to 1 s it climbs to 30 and fades out.
    Sequence::Create(this)
        .Append(Tween::Fade(moneyContent, 1, kHalfSeconds).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveY(content, 0, kHalfSeconds).SetEase(Ease::Linear))
        .Append(Tween::Fade(moneyContent, 0, kHalfSeconds).SetEase(Ease::Linear))
        .Join(Tween::LocalMoveY(content, kRise, kHalfSeconds).SetEase(Ease::Linear))
        .OnComplete([this] {
            node->SetActive(false);
            isShow = false;
        });
}

void MoneyBubbleUI::OnLateUpdate() {
    if (!isShow) return;
    if (const auto place = BubblePlace(*node, personVec)) node->SetLocalPosition(*place + add);
}

}  // namespace fm
