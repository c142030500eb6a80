#include "foundation/ui/behaviours/Animation_MoveX.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"

namespace fm {

void Animation_MoveX::Describe(Schema& schema) {
    schema.Field("anchor", &Animation_MoveX::anchor);
}

void Animation_MoveX::Come() {
    if (node->IsActive()) return;
    node->SetActive(true);
    SlideTo(1);
}

void Animation_MoveX::Back(Tween::Callback action) {
    if (!node->IsActive()) return;
    SlideTo(-1).OnComplete([this, action = std::move(action)] {
        node->SetActive(false);
        if (action) action();
    });
}

Tween Animation_MoveX::SlideTo(float side) {
    constexpr float kSeconds = 0.15f;
    const Vec3 place = anchor->LocalPosition() + kRight * (side * node->Get<RectTransform>()->Width() / 2);
    return tween = Tween::LocalMove(node, place, kSeconds).SetEase(Ease::Linear).SetOwner(this);
}

}  // namespace fm
