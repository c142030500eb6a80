#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyText;

/// A short message that closes itself. It is shown with a text id, or with an id and one argument after a comma:
/// `VoUIPage::ShowPage<TipUIPanel>("1681,50")`.
class TipUIPanel : public VoUIPage {
public:
    TipUIPanel();

    void Awake(Ref<Node> go) override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

private:
    Ref<MyText> tipTxt;
    Subscription closeTimer_;
};

}  // namespace fm
