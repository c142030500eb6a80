#pragma once

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/offers/IQuillmoorUI.h"

namespace fm {

class MyButton;
class MyText;

/// The seasonal pack's page on the main screen, with its view about the seasonal figure. The pack triples income for
/// good and brings the figure to the world. Its countdown runs on the entry's label while the page is closed.
class ChristmasLogic : public Component, public IQuillmoorUI {
public:
    static void Describe(Schema& schema);

    Ref<Node> activityPanel;
    Ref<Node> bg;
    Ref<MyButton> closeBtn;
    Ref<Node> santaClausPanel;
    Ref<Node> santaBg;
    Ref<Node> deerCar;
    Ref<Node> buyBtn;
    Ref<MyText> price;
    Ref<MyText> time;
    /// The main screen's entry button.
    Ref<Node> enter;
    Vec3 santaClausOrgin{};
    int remainingSeconds = 0;
    /// The entry's countdown, its child "Text".
    Ref<MyText> enterLabel;
    /// The offer view was open when the figure's view was opened.
    bool mark = false;

    /// The offer's end lies more than a second ahead.
    bool isActivity() const;
    int GetRemainingTime() const;

    void INIT() override;
    void OPEN() override;
    void CLOSE() override;
    void ARCHIVE() override {}

    void UpdateBuyState();
    void TryBuy();
    void SetEnterActive(bool active);
    /// Forgets the offer's end and hides the entry.
    void onActivityEnded();
    void ShowSantaClausInfo();
    void CloseSantaClausInfo();
    /// Nothing calls it: the pack's purchase is granted by the shop.
    void BuyResult(bool succeeded);

private:
    void CountDown();

    Subscription countDown_;
};

}  // namespace fm
