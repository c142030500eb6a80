#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/CellBase.h"
#include "traffic/gate/ChannelUIMgr.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// A channel's row on the gate page: its number, level and speed, its queue, and the one button that buys or raises it.
class ChannelItem : public CellBase {
public:
    void Refresh(const ChannelItemData& data);

    void Hide() override;
    void UIOnDestroy() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshVisibility();
    void RefreshTexts();
    void RefreshConditionText();
    /// Follows the coin balance.
    void RefreshLvUpBtnUI();
    void OnBalanceChanged(double coins);
    void MoveClickEffect(Ref<Node> button);
    void PlayClickEffect();

    void OnBuyClick();
    void OnLvUpClick();
    void SendAnalytics(int doorLevel) const;

    ChannelItemData _data;
    bool hasData_ = false;

    Ref<MyButton> buyBtn, lvUpBtn;
    Ref<Image> costItemImg, lvUpCostItemImg, lockIconImg, iconImg;
    Ref<MyText> buyNum, lvUpNum, customCountTxt, lvUpDesTxt, buyDesTxt, lvUpTitle, buyTitle, curSpeedTxt, conditionDes,
        channelLvTxt, channelIndex, channelIndexGray;
    Ref<Node> speedContent, isMaxLvImg, conditionDesBg, stateContent, greenStateBg, redStateBg, fx_anniu_dianji;

    Subscription disposable;
    double effectTime = -1;
};

}  // namespace fm
