#include "scene/hub/ObjMgr.h"
#include "shop/boxes/UIShop.h"
#include "shop/cards/UIUpgrade.h"

namespace fm {

void UIShop::BoxShow(int, List<int>, List<int>, int, double) {}  // stand-in
void UIShop::InitCardList() {}                                   // stand-in
void UIUpgrade::UpdateBack() {}                                  // stand-in
void ObjMgr::ShowEffectBoxOpen(int, double) {}                   // stand-in

}  // namespace fm
