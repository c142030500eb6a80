/*
 * Turns a long press into repeated coin grants and toggles the visibility of the whole UI. The
 * pointer handlers set and clear the press state, and the update step adds up time only while it
 * is set and developer mode is on, then pays through PlayerMgr.
 */
#include "state/dev/BackDoor.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/AlphaGroup.h"
#include "foundation/ui/VoUIRoot.h"
#include "state/dev/DeveloperTools.h"
#include "state/items/PlayerMgr.h"

namespace fm {
void BackDoor::Describe(Schema& schema) {
    schema.Field("max_t", &BackDoor::max_t);
    schema.Method("HiddenUI", &BackDoor::HiddenUI);
    schema.Method("OnFrameRate", &BackDoor::OnFrameRate);
}

void BackDoor::OnPointerDown(const PointerEvent& /*event*/) {
    Log::Message("按下");
    isStart = true;
}

void BackDoor::OnPointerUp(const PointerEvent& /*event*/) {
    Log::Message("抬起");
    isStart = false;
    _t = 0;
}

void BackDoor::OnUpdate() {
    if (!isStart || !DeveloperTools::On()) return;
    _t += Time::Delta();
    if (_t < max_t || _t - max_t < kStep) return;
    // Falls back to the threshold rather than 0, so the hold is waited for only once. From 5 s on,
    // frames of 0.03 s each grant again.
    _t = max_t;
    PlayerMgr::Instance().AddItem(Item::Coin, kCoins, ItemGetType::Normal);
}

void BackDoor::HiddenUI() {
    const Ref<Node> root = VoUIRoot::Instance().root;
    const Ref<AlphaGroup> group = root->GetOrAdd<AlphaGroup>();
    group->alpha = group->alpha == 0 ? 1.0f : 0.0f;
    if (const Ref<Node> doubleCoin = DeveloperTools::DoubleCoin()) doubleCoin->SetActive(group->alpha == 1);
}

}  // namespace fm
