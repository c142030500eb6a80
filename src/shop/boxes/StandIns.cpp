/*
 * Gives two methods empty bodies, so a call to either returns at once with no effect.
 */
#include "scene/hub/ObjMgr.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/UIUpgrade.h"

namespace fm {

void UIShop::InitCardList() {}                  // TODO(cards)
void ObjMgr::ShowEffectBoxOpen(int, double) {}  // stand-in

}  // namespace fm
