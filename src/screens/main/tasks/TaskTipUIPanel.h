#pragma once

#include "engine/reactive/Subscription.h"
#include "engine/tween/Sequence.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class AlphaGroup;
class MyText;
class RectTransform;

/// A short note that drops in under the top bar and goes again: a listed task is done, or new tasks are in the list.
/// Shown with `PageData(1)` for a task done and `PageData(0)` for new tasks. While a window is up it waits, unseen.
class TaskTipUIPanel : public VoUIPage {
public:
    static constexpr float kInSeconds = 0.4f;
    static constexpr float kShownSeconds = 2;
    static constexpr float kHiddenY = -150;
    static constexpr float kShownY = -550;

    TaskTipUIPanel();

    void Awake(Ref<Node> go) override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

private:
    void DropIn(bool done);
    void PutAway();

    Ref<MyText> tipTxt;
    Ref<Node> taskCompleteImg, newTaskImg;
    Ref<AlphaGroup> tipContent;
    Ref<RectTransform> tipContentRect;
    Subscription disposable;
    /// Keeps the note clear of windows until it starts to go.
    Subscription waiting;
    bool dropped = false;
    Sequence sequence;
};

}  // namespace fm
