#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Button;
class ItemChangeDirector;
class MyButton;
class MyText;

/// The subscription's popup on the main screen. It sells the subscription, pays a subscriber's daily reward of gems and
/// decoration materials, and shows the manager that the subscription brings.
///
/// The purchase is granted elsewhere, which then calls `UpdateUI`. The popup compares the subscription at its close
/// with the one at its opening to tell a purchase made on it, which then presents the new manager.
class UIGoldVip : public Component {
public:
    /// The manager that the subscription brings.
    static constexpr int giveId = 31;
    /// Whether its buy button has been pressed since the game started.
    static inline bool tryBtnBuy = false;
    /// The three materials land this far apart, in the UI world, and fly a little longer each.
    static constexpr float kMaterialSpacing = 1;
    static constexpr float kMaterialScale = 2;
    static constexpr float kMaterialWait = 1.2f;
    static constexpr float kMaterialFlight = 0.8f;
    static constexpr float kMaterialFlightStep = 0.2f;

    static void Describe(Schema& schema);

    Ref<MyText> subscribeDes;
    Ref<MyText> nowBuy;
    Ref<MyText> nowBuyDes;
    Ref<Button> btnBuy;
    Ref<MyButton> btnClose;
    Ref<MyButton> btnManagerInfo;
    /// Holds the flying materials, and takes the touches until they have landed.
    Ref<Node> shopGray;
    Ref<Node> managerNode;
    Ref<ItemChangeDirector> itemChangeDirector;
    /// The glint on the buy button while it sells or pays; optional.
    Ref<Node> shine;
    // The amounts of the daily gift, when the popup shows them: the gems, then each material.
    Ref<MyText> rewardGem;
    List<Ref<MyText>> rewardMaterials;
    /// Subscribed when the popup was last shown.
    bool hasBuy = false;

    /// Shows the price and whether today's reward waits.
    void UpdateUI();
    /// The store's price of the subscription, or the usual one while the store has none.
    static std::string LocalPrice();

    /// Buys the subscription, or pays today's reward to a subscriber.
    void BtnBuy();
    void BtnClose();
    void BtnManagerInfo();
    void BtnManagerInfoClose();
    // The pages of the publisher in the browser.
    void BtnInfo();
    void BtnUsePage();
    void BtnSubscription();

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void PayReward();
    void FlyMaterial(int index);
    void FillManagerCard();

    int materialsInFlight_ = 0;
};

}  // namespace fm
