#pragma once

#include <optional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shop/store/ShopRecords.h"

namespace fm {

class MyButton;
class MyText;

/// One row of a shop tab: what it gives, its badge, and the button that buys it. A coin row that the gems do not
/// cover cannot be pressed, and follows the gem balance while it is shown.
class ShopGoodsItem : public Component {
public:
    /// Shows the record, and keeps it for the button.
    void RefreshUI(const GoodsData& data);

    Ref<MyText> countTxt, priceTxt;
    Ref<MyButton> buyBtn;
    Ref<Node> mostPopular, mostEffective;
    /// Stands in for the buy button while the row cannot be afforded; a row may have none.
    Ref<Node> cantBuyBtn;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnBuyBtnClick();
    void RefreshAffordable();

    std::optional<GoodsData> _data;
    Subscription gemSubscription_;
};

}  // namespace fm
