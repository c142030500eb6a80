#pragma once

#include "engine/reactive/Subscription.h"
#include "foundation/ui/CellBase.h"
#include "screens/farm/management/BuildItemData.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// A farm's row on the build tab: icon, name and price; bought, under construction, or what it waits for.
class BuildItem : public CellBase {
public:
    /// Shows a farm's row; without data it keeps what it shows.
    void Refresh(const BuildItemData* data);
    void Refresh(const BuildItemData& data) { Refresh(&data); }
    /// The buy button's state for that coin balance.
    void RefreshLvUpBtnUI(double coin);
    void OnBuyBtnClick();
    /// Goes to the farm's construction site, and offers to finish it.
    void BtnIsBuilding();

    void UIOnDestroy() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Fills the whole tab again from the farm records.
    void RefillTab();

    BuildItemData _data;
    bool hasData_ = false;

    Ref<Image> iconImg;
    Ref<MyText> nameTxt, priceTxt, conditionTxt;
    Ref<MyButton> buyBtn;
    Ref<Node> hasBuyImg, conditionBg;
    Ref<MyButton> isBuildingObj;
    Ref<MyText> buildTime;
    Subscription disposable;
};

}  // namespace fm
