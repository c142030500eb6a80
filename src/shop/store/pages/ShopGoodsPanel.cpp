/*
 * Serves the gem and the coin tab with the same code: each subclass passes its page path and a
 * pointer to its list in ShopData, through which Active reads the records. Awake collects the
 * rows, Start hides them behind the wait tip, and Active reveals and fills them once the list is
 * whole.
 */
#include "shop/store/pages/ShopGoodsPanel.h"

#include "engine/core/Strings.h"
#include "foundation/names/GamePath.h"
#include "shop/store/ShopConst.h"
#include "shop/store/pages/CoinPanel.h"
#include "shop/store/pages/GemPanel.h"
#include "shop/store/pages/ShopGoodsItem.h"

namespace fm {

ShopGoodsPanel::ShopGoodsPanel(const char* path, List<GoodsData> ShopData::*rows)
    : VoUIPage(TabPage{path}), rows_(rows) {}

GemPanel::GemPanel() : ShopGoodsPanel(GamePath::GemPanel, &ShopData::gemGoodsDatas) {}

CoinPanel::CoinPanel() : ShopGoodsPanel(GamePath::CoinPanel, &ShopData::coinGoodsDatas) {}

void ShopGoodsPanel::Awake(Ref<Node>) {
    waitTip = Find("waitTip");
    goodsLst.clear();
    // Names count from 1 and the list from 0: with all rows present, "goodItem1" is goodsLst[0]
    // and shows record 0.
    for (int i = 1; i <= ShopConst::gemGoodsCount; ++i) {
        if (const Ref<Node> row = Find(ShopConst::goodItemName + ToText(i))) {
            goodsLst.push_back(row->GetOrAdd<ShopGoodsItem>());
        }
    }
}

void ShopGoodsPanel::Start() {
    for (const Ref<ShopGoodsItem>& row : goodsLst) row->node->SetActive(false);
    if (waitTip) waitTip->SetActive(true);
}

void ShopGoodsPanel::Active() {
    VoUIPage::Active();
    const Ref<ShopData> shopData = _data().As<ShopData>();
    if (!shopData) return;
    const List<GoodsData>& records = (*shopData).*rows_;
    // A list that is not whole has not been priced yet: the rows keep what they showed.
    if (records.Count() != ShopConst::gemGoodsCount) return;
    if (waitTip) waitTip->SetActive(false);
    // Bounded by both lists, since rows missing from the template make goodsLst shorter than the
    // records.
    for (int i = 0; i < goodsLst.Count() && i < records.Count(); ++i) {
        goodsLst[i]->node->SetActive(true);
        goodsLst[i]->RefreshUI(records[i]);
    }
}

}  // namespace fm
