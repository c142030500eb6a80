#pragma once

#include "engine/core/List.h"
#include "foundation/ui/VoUIPage.h"
#include "shop/store/ShopRecords.h"

namespace fm {

class ShopGoodsItem;

/// A tab of the shop: five rows, named "goodItem1" to "goodItem5", each filled from one record of its tab's list.
/// The rows stay hidden until the list holds all five records; meanwhile a tab may show its "waitTip".
class ShopGoodsPanel : public VoUIPage {
public:
    void Awake(Ref<Node> go) override;
    void Start() override;
    void Active() override;

    /// The rows found when it was built; a missing one is left out.
    List<Ref<ShopGoodsItem>> goodsLst;

protected:
    ShopGoodsPanel(const char* path, List<GoodsData> ShopData::*rows);

private:
    List<GoodsData> ShopData::*rows_;
    Ref<Node> waitTip;
};

}  // namespace fm
