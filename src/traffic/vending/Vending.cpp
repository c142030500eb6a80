#include "traffic/vending/Vending.h"

#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/GameEvent.h"
#include "foundation/util/EventUtil.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/IGame.h"
#include "traffic/vending/VendingInfo.h"

namespace fm {
namespace {

/// How long a subscriber's machine shows its coin before it collects itself.
constexpr float kAutoCollectDelay = 2;

}  // namespace

void Vending::OnCreate() {
    _clickBox = node->Descendant("ClickBox");
    fx_jingbi2 = node->Descendant("fx_jingbi2");
    if (_clickBox) EventUtil::Instance().AddTapEvent(_clickBox, {this, &Vending::OnGetVendingCoin});
}

bool Vending::HasStock() const {
    return _vendingInfo && _vendingInfo->storeCount != 0;
}

void Vending::OnGetVendingCoin() {
    if (!UIGuide::CanGetSale()) return;
    UIGuide::ComeAutoSale2();
    if (HasStock()) GameEvent::onGetVendingCoin.Raise(_vendingInfo->id);
}

void Vending::RefreshBubbleEffect() {
    const bool hasStock = HasStock();
    if (fx_jingbi2) fx_jingbi2->SetActive(hasStock);
    if (!hasStock || !IGame::subscribe) return;
    // The timer belongs to this machine, so it ends if the machine goes first.
    Timer::After(this, kAutoCollectDelay, [this] {
        if (HasStock()) OnGetVendingCoin();
    });
}

void Vending::DoDestroy() {
    _vendingInfo = nullptr;
    node->Destroy();
}

}  // namespace fm
