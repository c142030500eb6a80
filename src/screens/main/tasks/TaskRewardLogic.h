#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace fm {

class MyButton;
class MyText;
enum class ItemGetType;

/// The reward popup of the main task: coins or gems, or four times as many for an ad. Each opening pays at most once,
/// however quickly its buttons are pressed.
class TaskRewardLogic : public Component {
public:
    /// The kinds of reward, as the main tasks name them.
    enum class AardType { Coin = 1, Gem = 2 };
    static constexpr double kAdMultiplier = 4;

    static void Describe(Schema& schema);

    Ref<MyText> taskContent;
    Ref<Node> taskDoneInfo;
    Ref<MyButton> getBtn, adGetBtn;
    /// Each has a child text named "value".
    Ref<Node> money, gem;
    /// The ad's mark on the double button, and the mark shown to owners of the no-ads purchase.
    Ref<Node> btnOpenUIAds, alreadyBuy;

    /// `success` runs once, when the reward is paid; the amount is credited when its flight lands.
    void Open(int type, double value, std::string point, ItemGetType itemtype, std::function<void()> success);
    void get();
    void dubleGet();
    void OnCloseUI();
    void ClosePanel(const std::function<void()>& action = {});
    void flyAward();
    void UpdateBuyAlready();
    void OnOpen() {}
    void OnClose() {}
    void awardStarExp() {}

    /// Whether an opening waits for its claim.
    bool IsPending() const { return pending_; }

private:
    void OnAdWatched(bool success);

    AardType _type = AardType::Coin;
    double _value = 0;
    ItemGetType _itemType{};
    std::string _point;
    std::function<void()> _success;
    /// Set by `Open`, cleared by the first claim or close, so that a second press pays nothing.
    bool pending_ = false;
    /// An ad has been asked for and has not answered.
    bool waitingAd_ = false;
};

}  // namespace fm
