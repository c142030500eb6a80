/*
 * Shows a reward that rises and fades over a point in the world. `Init` sets the icon and amount
 * and starts the animation, which switches the object off at its end. The outer `node` is pinned
 * to the target while the inner `node_` moves and fades, so the two movements do not disturb each
 * other.
 */
#include "scene/box/ItemEffectBoxOpen.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/box/PinOver.h"

namespace fm {
namespace {

constexpr int kAmountDecimals = 2;
// Types 0 and 1 show their amount; higher types read "x1" whatever amount is passed.
constexpr int kLastCountedType = 1;
constexpr float kHoldSeconds = 1;

}  // namespace

void ItemEffectBoxOpen::Describe(Schema& schema) {
    schema.Field("node", &ItemEffectBoxOpen::node_);
    schema.Field("icon", &ItemEffectBoxOpen::icon);
    schema.Field("num", &ItemEffectBoxOpen::num);
    schema.OptionalField("add", &ItemEffectBoxOpen::add);
}

void ItemEffectBoxOpen::Init(int type, double amount, Ref<Node> over) {
    target = over;
    node->SetActive(true);
    // The icon's children stand in type order, and the one at `type` stays on.
    for (int i = 0; i < icon->ChildCount(); ++i) icon->Child(i)->SetActive(i == type);
    num->SetContent(type <= kLastCountedType ? UnitUtils::ConvertToUnit(amount, kAmountDecimals) : "x1");
    const Ref<Node> part = node_->node;
    // Stops a run still under way, so the same object can be started again from the bottom and
    // fully transparent.
    show.Kill();
    part->SetLocalPosition({});
    node_->alpha = 0;
    // Pinned at once, so the object does not first appear where it was last used.
    OnLateUpdate();
    // With a `moveY` of 100 the part rises to 50 while fading in, rests for a second, and climbs
    // to 100 while fading out.
    show = Sequence::Create(this)
               .Append(Tween::Fade(node_, 1, fadeTime))
               .Join(Tween::LocalMoveY(part, moveY / 2, fadeTime))
               .AppendInterval(kHoldSeconds)
               .Append(Tween::LocalMoveY(part, moveY, fadeTime))
               .Join(Tween::Fade(node_, 0, fadeTime))
               .AppendCallback([this] { node->SetActive(false); });
}

void ItemEffectBoxOpen::OnLateUpdate() {
    if (target) PinOver(node, target->Position(), add);
}

}  // namespace fm
