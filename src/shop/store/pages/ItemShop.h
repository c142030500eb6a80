#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "shop/store/ShopRecords.h"

namespace fm {

class MyButton;
class MyText;

/// A gem pack's row on the box shop page. Its template says which pack; the row prices itself from the store once,
/// when it starts, and keeps the template's texts while the store does not know the pack.
class ItemShop : public Component {
public:
    static void Describe(Schema& schema);

    /// The gems that it gives.
    Ref<MyText> saleNum;
    Ref<MyText> price;
    Ref<MyButton> btnBuy;
    /// None while the store does not list the pack.
    std::optional<GoodsData> data;
    /// The gem pack's row among the store's goods.
    int index = 0;

    /// Asks for the pack; the gems fly from this row.
    void BtnBuy();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void MakeData();
};

}  // namespace fm
