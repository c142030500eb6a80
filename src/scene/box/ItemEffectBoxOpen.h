#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace fm {

class AlphaGroup;
class MyText;

/// What a box gave, risen over it for a moment: the reward's icon and amount.
class ItemEffectBoxOpen : public Component {
public:
    static constexpr float fadeTime = 0.8f;
    static constexpr float moveY = 100;

    static void Describe(Schema& schema);

    /// The part that rises and fades.
    Ref<AlphaGroup> node_;
    /// Child k is the icon of reward kind k: coins, gems, a card, the power boost.
    Ref<Node> icon;
    Ref<MyText> num;
    /// What it stays over.
    Ref<Node> target;
    Vec3 add{130, 100, 0};

    /// Shows reward kind `type`; coins and gems with their amount, the others as one.
    void Init(int type, double amount, Ref<Node> over);

private:
    void OnLateUpdate() override;
    Sequence show;
};

}  // namespace fm
