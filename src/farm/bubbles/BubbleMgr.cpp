/*
 * Lends out bubble views from four pools, one for each kind. Each call goes through `TakeFree`,
 * which reuses a view that is not showing or makes one from the kind's template. Apart from the
 * flying crop, the view is then told to show itself. When none can be made, the callers that
 * return a view return null.
 */
#include "farm/bubbles/BubbleMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "farm/bubbles/CustomerBubbleUI.h"
#include "farm/bubbles/MoneyBubbleUI.h"
#include "farm/bubbles/TimerUIView.h"
#include "farm/crops/FlyCropUIView.h"
#include "state/IGame.h"

namespace fm {
namespace {

/// The first free view of a pool, or a new one made from `from` and added to it.
template <class View>
Ref<View> TakeFree(List<Ref<View>>& pool, const Template& from, Ref<Node> parent, bool scaleToOne) {
    for (const auto& view : pool) {
        // Null entries are passed over and stay in the pool. A reused view keeps the parent it was
        // made under, whatever `parent` says now.
        if (view && !view->isShow) return view;
    }
    if (!from) {
        Log::Error("The bubble manager has no template for this kind");
        return nullptr;
    }
    if (!parent) {
        Log::Error("There is no bubble root to put a bubble under");
        return nullptr;
    }
    const Ref<Node> made = from.Instantiate(parent);
    // Done when the view is made and not on reuse, so a view that changes its own scale has to
    // restore it.
    if (scaleToOne) made->SetLocalScale(1);
    const Ref<View> view = made->Get<View>();
    if (!view) {
        Log::Error("The template {} lacks its view", from.Path());
        // The copy is not in the pool yet, so nothing would find it again if it were left in the
        // scene.
        made->Destroy();
        return nullptr;
    }
    pool.push_back(view);
    return view;
}

}  // namespace

void BubbleMgr::Describe(Schema& schema) {
    schema.Field("bubble", &BubbleMgr::bubble);
    schema.Field("timer", &BubbleMgr::timer);
    schema.Field("money", &BubbleMgr::money);
    schema.Field("crop", &BubbleMgr::crop);
}

Ref<CustomerBubbleUI> BubbleMgr::ShowBubble(bubbleType type, Ref<Node> person, Vec3 add, const std::string& text) {
    const auto view = TakeFree(bubbleList, bubble, IGame::GetRootBubble(), true);
    if (view) view->ShowBubble(type, person, add, text);
    return view;
}

Ref<TimerUIView> BubbleMgr::ShowTimerUI(Ref<Node> person, Vec3 add) {
    const auto view = TakeFree(timerList, timer, IGame::GetRootBubble(), true);
    if (view) view->ShowBubble(person, add);
    return view;
}

void BubbleMgr::ShowMoney(double amount, Vec3 position, bool isDouble, Vec3 offset) {
    const auto view = TakeFree(moneyList, money, IGame::GetRootBubble(), true);
    if (view) view->ShowBubble(amount, position, isDouble, offset);
}

Ref<FlyCropUIView> BubbleMgr::ShowCropFly(Ref<Node> parent) {
    // Nothing here marks the view as shown. Until its `isShow` is set, another call gets the same
    // one.
    return TakeFree(cropList, crop, parent ? parent : node, false);
}

// A bubble that is showing plays on, but its view is no longer in a pool, so the next request
// makes a new one.
void BubbleMgr::Clear() {
    bubbleList.clear();
    timerList.clear();
    moneyList.clear();
    cropList.clear();
}

}  // namespace fm
