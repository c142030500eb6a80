/*
 * Tweens a panel between two places beside its anchor, using the node's active state as the record
 * of whether it is in or out.
 */
#include "foundation/ui/behaviours/Animation_MoveX.h"

#include "engine/scene/Schema.h"
#include "engine/ui/RectTransform.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

void Animation_MoveX::Describe(Schema& schema) {
    schema.Field("anchor", &Animation_MoveX::anchor);
}

void Animation_MoveX::Come() {
    if (node->IsActive()) return;
    node->SetActive(true);
    SlideTo(1, {});
}

void Animation_MoveX::Back(Tween::Callback action) {
    if (!node->IsActive()) return;
    // The node stays active until the slide out ends, so a `Come` before then is ignored.
    SlideTo(-1, [this, action = std::move(action)] {
        node->SetActive(false);
        if (action) action();
    });
}

void Animation_MoveX::SlideTo(float side, Tween::Callback then) {
    constexpr float kSeconds = 0.15f;
    // With the anchor at x 500 and a width of 200, the panel goes to 600 when in and 400 when out.
    const Vec3 place = anchor->LocalPosition() + kRight * (side * node->Get<RectTransform>()->Width() / 2);
    tween = Tween::LocalMove(node, place, kSeconds)
                .SetEase(Ease::Linear)
                .SetOwner(this)
                .OnComplete([then = std::move(then)] {
                    // Runs first, so a panel sliding out is already inactive when the main screen
                    // updates.
                    if (then) then();
                    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->UpdateSubscribePos();
                });
}

}  // namespace fm
