#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/offers/IQuillmoorUI.h"

namespace fm {

class MyButton;
class MyText;
class RecommendEnter;

/// The recommended offer's page on the main screen: a pack of the gift bag, the offline agent, gems and no ads. Its
/// countdown is the entry's.
class RecommendLogic : public Component, public IQuillmoorUI {
public:
    static void Describe(Schema& schema);

    Ref<MyText> title;
    Ref<MyButton> btnClose;
    Ref<MyText> countDownLabel;
    Ref<MyText> contentLabel;
    Ref<MyButton> buyBtn;
    Ref<MyText> pric;
    /// The pack's mark for its removal of ads; the variant for owners of no-ads has none.
    Ref<Node> adsIcon;
    /// The gems of the page's variant.
    Ref<MyText> gemNum;
    bool isBuy = false;
    /// The entry on the main screen, once the offer shows.
    Ref<RecommendEnter> enter;
    Event<> onBuySucceedEvent;
    Event<> onActivityEndEvent;
    /// The variant for players who still see ads; the other is for owners of no-ads.
    bool recommend1 = true;

    void INIT() override;
    void OPEN() override;
    void CLOSE() override;
    /// Stores whether the pack is bought.
    void ARCHIVE() override;

    void BuySucceed();
    void DontBuy();
    void TryBuy();
    /// The shop's answer to its purchase; true runs the page's purchase handlers and marks the pack bought.
    void BuyResult(bool succeeded);

    /// The product of the page's variant.
    const char* ProductId() const;

private:
    void FollowCountDown();

    Subscription countDownStep_;
};

}  // namespace fm
