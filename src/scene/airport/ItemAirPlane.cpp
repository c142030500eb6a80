/*
 * Binds the parts of an order card to its layout and passes a press of its button on to the board.
 * The card decides nothing about the order itself; it only knows its index.
 */
#include "scene/airport/ItemAirPlane.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/airport/UIAirPlane.h"

namespace fm {

void ItemAirPlane::Describe(Schema& schema) {
    schema.Field("time", &ItemAirPlane::time);
    schema.Field("personName", &ItemAirPlane::personName);
    schema.Field("des", &ItemAirPlane::des);
    schema.Field("icon", &ItemAirPlane::icon);
    schema.Field("need", &ItemAirPlane::need);
    schema.Field("needIma", &ItemAirPlane::needIma);
    schema.Field("btnBuy", &ItemAirPlane::btnBuy);
    schema.Field("btnBuyIma", &ItemAirPlane::btnBuyIma);
    schema.Field("timeTop", &ItemAirPlane::timeTop);
    schema.Field("timeCenter", &ItemAirPlane::timeCenter);
    schema.Field("timeBottom", &ItemAirPlane::timeBottom);
    schema.Field("complete", &ItemAirPlane::complete);
    schema.Field("coin", &ItemAirPlane::coin);
    schema.Field("diamond", &ItemAirPlane::diamond);
    schema.Field("coinNumber", &ItemAirPlane::coinNumber);
    schema.Field("diamondNumber", &ItemAirPlane::diamondNumber);
    // Registered by name so that the layout's button can reach it; the string has to follow if the
    // method is renamed.
    schema.Method("BtnBuy", &ItemAirPlane::BtnBuy);
}

void ItemAirPlane::BtnBuy() {
    // The board is looked up among the parents at each press, so a card outside a board does
    // nothing.
    if (const Ref<UIAirPlane> board = node->GetInParents<UIAirPlane>()) board->BtnBuy(index);
}

}  // namespace fm
