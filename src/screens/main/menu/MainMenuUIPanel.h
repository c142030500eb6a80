#pragma once

#include <string_view>

#include "engine/reactive/Subscription.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// The main menu: the row of feature buttons over the main screen of every world. Its buttons only ask the other
/// features to open their pages; it shows the task marks and the building button's campaign marker, and hides the gift
/// bag's button once the bag is owned. While a window is open above the main screen, its buttons step aside.
class MainMenuUIPanel : public VoUIPage {
public:
    /// The campaign marker's blink, each way.
    static constexpr float kBlinkSeconds = 0.8f;
    /// The task count is followed from this long after the page is built.
    static constexpr float kTaskWatchDelay = 0.5f;

    MainMenuUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Start() override;
    void Active() override;
    void HidePartNode() override;
    void ShowPartNode() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// Exactly one of the task marks shows: the red point while nothing can be claimed, else the tick.
    void UpdateTaskState();
    /// The gift bag's button shows while no seasonal offer runs and the bag is not owned.
    void ActivegiftBag();
    /// The player has pressed one of the menu's buttons for the first time.
    void CheckIsFirstInteraction(std::string_view buttonName);

    Ref<MyButton> offlineAgentBtn, rebirthBtn, taskBtn, tvBtn, vipChannelBtn, vipTradeBtn, vipTrainBtn, giftBagBtn,
        shopBtn, optionBtn;

private:
    void OnOfflineAgent();
    void OnRebirth();
    void OnTask();
    void OnTv();
    void OnVipChannel();
    void OnVipTrade();
    void OnVipTrain();
    void OnOption();
    void OnShop();
    void OnGiftBag();
    void WatchTaskCount();
    /// Whether a window of the normal layer is shown, which the side buttons must not cover.
    static bool AnyWindowShown();
    void SetButtonsShown(bool shown);

    Ref<MyText> doubleTimeTxt;
    Ref<Image> adActivityRedImg;
    Ref<Node> taskRedPointImg, taskCompleteImg, coinIconImg, top, bottom, fx_x2_anniu_01;
    /// What steps aside for a window: the buttons, and the labels over construction sites and the treasure box's
    /// wait, which draw above the pages.
    Ref<Node> buttons, siteLabels, boxWait;

    Subscription taskCountSubscription;
    Subscription taskWatchTimer;
    Tween blinkTween;
    Tween stepAsideTween, siteLabelsTween, boxWaitTween;
};

}  // namespace fm
