#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shop/store/ShopRecords.h"

namespace fm {

class MyButton;
class MyText;

/// The new player's pack on the main screen: gems, coins and a faster gate manager, bought in the store or taken for
/// one ad.
class UINewPlayerPanel : public Component {
public:
    static void Describe(Schema& schema);

    Ref<MyText> gemText;
    Ref<MyText> cashText;
    Ref<MyText> robotText;
    Ref<MyText> timeText;
    Ref<MyText> buyCostText;
    Ref<MyButton> closeBtn;
    Ref<MyButton> getAwardBtn;
    Ref<MyButton> buyBtn;
    /// Tells about the gate manager's bonus.
    Ref<Node> robotInfoPanel;
    /// The shop's record of the pack, as it was when the page opened.
    NewPlayerGiftData data;

    /// Opens the page with the pack's price.
    void ShowUI();
    /// The shop has granted the pack's purchase.
    void OnBuySuccess();
    /// The pack's time left, as the main screen's button counts it.
    void UpdateTimeText(const std::string& text);

    // Its buttons.
    void CloseUI();
    /// Asks for the ad that gives the pack.
    void OnGetAward();
    /// Asks the shop for the pack's purchase.
    void OnClickBuy();
    /// Shows and hides what the gate manager's bonus is.
    void OnClickRobotInfo();
    void OnClickCloseRobotInfo();

protected:
    void OnCreate() override;

private:
    void WatchAdCallBack(bool rewarded);
};

}  // namespace fm
