/*
 * Draws one goods record and turns a press into the buy event of its type. RefreshUI keeps a copy
 * of the record, on which both the button and the gem subscription rely; before its first call
 * they do nothing. The subscription made in OnStart lets a coin row test its price again whenever
 * the gem balance reports a change, without a new record.
 */
#include "shop/store/pages/ShopGoodsItem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/store/ShopEvent.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kCountDecimals = 2;

template <class T>
Ref<T> FindAt(Node& row, std::string_view path) {
    // Gives null when the path leads to no node, or the node lacks that component; the users of
    // these widgets test for it.
    const Ref<Node> found = row.Child(path);
    return found ? found->Get<T>() : nullptr;
}

}  // namespace

void ShopGoodsItem::OnCreate() {
    countTxt = FindAt<MyText>(*node, "countContent/countTxt");
    priceTxt = FindAt<MyText>(*node, "buyBtn/priceContent/priceTxt");
    buyBtn = FindAt<MyButton>(*node, "buyBtn");
    mostPopular = node->Descendant("mostPopular");
    mostEffective = node->Descendant("mostEffective");
    cantBuyBtn = node->Descendant("cantBuyBtn");
    VoUIPage::AddUIEventListener(buyBtn, {this, &ShopGoodsItem::OnBuyBtnClick});
}

void ShopGoodsItem::OnStart() {
    const Ptr<Observable<double>> gems = PlayerMgr::Instance().GetPropByItemType(Item::Gem);
    if (!gems) return;
    gemSubscription_ = gems->Subscribe(this, [this](double) {
        // The balance may report before the first RefreshUI, when there is no record, and
        // RefreshAffordable reads the record without a test.
        if (_data && _data->type == ShopGoodsType::Coin) RefreshAffordable();
    });
}

void ShopGoodsItem::OnDestroy() {
    // The callback holds a bare pointer to this row, so it must not outlive it.
    gemSubscription_.Cancel();
    VoUIPage::RemoveUIEventListener(buyBtn, {this, &ShopGoodsItem::OnBuyBtnClick});
}

void ShopGoodsItem::RefreshUI(const GoodsData& data) {
    _data = data;
    if (countTxt) countTxt->SetContent(UnitUtils::ConvertToUnit(data.count, kCountDecimals));
    if (priceTxt) priceTxt->SetContent(data.priceStr);
    SetShown(mostPopular, data.state == ShopGoodsState::MostPopular);
    SetShown(mostEffective, data.state == ShopGoodsState::MostEffective);
    if (data.type == ShopGoodsType::Coin) RefreshAffordable();
}

void ShopGoodsItem::RefreshAffordable() {
    // A price that does not read as a number is never covered.
    const std::optional<double> price = ParseDouble(_data->priceStr);
    const bool affordable = price && PlayerMgr::Instance().CheckItemIsEnough(Item::Gem, *price);
    if (buyBtn) buyBtn->SetInteractable(affordable);
    if (!cantBuyBtn) return;
    SetShown(cantBuyBtn, !affordable);
    if (buyBtn) SetShown(buyBtn->node, affordable);
}

void ShopGoodsItem::OnBuyBtnClick() {
    if (!_data) return;
    switch (_data->type) {
        // Sends the position of the whole row, not of the button, as the point from which the
        // coins fly.
        case ShopGoodsType::Coin: ShopEvent::onBuyCoinGoods.Raise(_data->goodsId, node->Position()); break;
        case ShopGoodsType::Gem: ShopEvent::onBuyGemGoods.Raise(_data->goodsId, node->Position()); break;
        case ShopGoodsType::None: break;
    }
}

}  // namespace fm
