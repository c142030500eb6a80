#pragma once

#include "foundation/ui/CellBase.h"
#include "foundation/ui/VoUIPage.h"
#include "screens/farm/management/FarmManagementData.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// The management page's finance tab: the totals, five figures of the world and a row per bought farm.
class FinancePanel : public VoUIPage {
public:
    FinancePanel();

    void Awake(Ref<Node> go) override;
    void Start() override;
    void Active() override;

private:
    Ref<MyText> totalSaleSpeedTxt, totalProductSpeedTxt;
    Ref<Node> statusItem, farmInfoItem, statusContent, farmInfoContent;
};

/// One figure of the world on the finance tab, green, grey or red by its value. A tap looks at the gate or the car
/// park.
class FinanceStatusItem : public CellBase {
public:
    void Refresh(const FinanceStatusItemData& data);

protected:
    void OnCreate() override;

private:
    void OnClick();

    FinanceStatusItemData _data;
    Ref<MyText> titleTxt, desTxt;
    Ref<Node> normalStateBg, goodStateBg, badStateBg, humanIcon, buildIcon, carIcon;
};

/// One bought farm on the finance tab: its level, price and three speeds, and whether it is the best or weakest.
class FinanceFarmInfoItem : public CellBase {
public:
    void Refresh(const FinanceFarmInfoItemData& data);

protected:
    void OnCreate() override;

private:
    void OnGotoClick();

    FinanceFarmInfoItemData _data;
    Ref<Image> iconImg;
    Ref<MyText> nameTxt, levelTxt, priceTxt, saleSpeedTxt, tradeSpeedTxt, productSpeedTxt;
    Ref<Node> isGoodImg, isBadImg, isWaitlong;
    Ref<MyButton> btnGoto;
};

}  // namespace fm
