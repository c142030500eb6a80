#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "farm/bubbles/BubbleType.h"
#include "foundation/SceneSingleton.h"

namespace fm {

class CustomerBubbleUI;
class FlyCropUIView;
class MoneyBubbleUI;
class TimerUIView;

/// Hands out the small pictures that float over the world. Each kind has a pool that only grows, in which a view is
/// free while its `isShow` is false. Offsets are in canvas units.
class BubbleMgr : public SceneSingleton<BubbleMgr> {
public:
    static void Describe(Schema& schema);

    Template bubble;
    Template timer;
    Template money;
    Template crop;

    /// `text` is a text id, for `sayText`.
    Ref<CustomerBubbleUI> ShowBubble(bubbleType type, Ref<Node> person, Vec3 add, const std::string& text = "");
    /// An empty timer, which the caller gives a picture, shows, and hands back with `ResetBubble`.
    Ref<TimerUIView> ShowTimerUI(Ref<Node> person, Vec3 add);
    /// `offset` in UI units, as for `MoneyBubbleUI::ShowBubble`.
    void ShowMoney(double amount, Vec3 position, bool isDouble, Vec3 offset = {0, 100, 0});
    /// A free produce icon, not shown yet. A new one is made under `parent`, which must last as long as the world; with
    /// none, under this manager.
    Ref<FlyCropUIView> ShowCropFly(Ref<Node> parent = {});
    /// Forgets all views and leaves them as they are.
    void Clear();

private:
    List<Ref<CustomerBubbleUI>> bubbleList;
    List<Ref<TimerUIView>> timerList;
    List<Ref<MoneyBubbleUI>> moneyList;
    List<Ref<FlyCropUIView>> cropList;
};

}  // namespace fm
