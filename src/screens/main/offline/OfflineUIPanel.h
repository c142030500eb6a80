#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/VoUIPage.h"

namespace fm {

class MyButton;
class MyText;
class OfflineUIData;

/// The earnings of an absence, offered when the player comes back: taken as they are, doubled for an ad, tripled for
/// gems, or kept for longer by hiring the agent. Each showing pays once, whichever way is taken.
class OfflineUIPanel : public VoUIPage {
public:
    OfflineUIPanel();

    void Awake(Ref<Node> go) override;
    void InitEventListener() override;
    void Active() override;
    void Hide() override;
    void UIOnDestroy() override;

    /// The ad has been watched: only the collect buttons stay, and the amount counts up from `start` to `to`.
    void HiddenBtn(double start, double to);
    /// The agent has been hired: the offer goes and the longer cap is shown.
    void BuyAgentComplete();
    /// Flies `coins` from `from` to the coin counter and hides the page, unless this showing has paid already.
    bool PayOut(double coins, Vec3 from);
    bool HasPaid() const { return paid_; }
    /// Where the plain earnings start their flight.
    Vec3 AwardPosition() const;

    /// Leaving the page, and its collect button after an ad: the plain earnings are paid, once.
    void OnBackBtnClick();
    void OnShowGetBtnClick();
    /// Asks for the earnings multiplied, for an ad or for gems.
    void OnAdGetBtnClick();
    void OnGemGetBtnClick();
    /// Asks the shop for the offline helper.
    void OnAgentGetBtnClick();

    Ref<OfflineUIData> data;
    /// What leaving the page pays.
    double offlineCoin = 0;

private:
    void SendPressed(const char* buttonPosition) const;
    /// Text 283 with the cap in hours, lengthened by the bonus.
    void ShowMaxTime(bool hasAgent);
    void ShowAdvantage();

    Ref<MyButton> backBtn, adGetBtn, gemGetBtn, agentGetBtn, btnClose, showGetBtn;
    Ref<MyText> awardTxt, agentMoneyTxt, adGetTxt, gemCountTxt, gemGetTxt, agentHelperTxt, maxOfflineTimeTxt,
        preOfflineTimeTxt, offlineDes;
    Ref<Node> offlineAwardInfoContent;
    Tween countTween_;
    bool paid_ = false;
};

}  // namespace fm
