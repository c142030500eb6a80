#include "screens/main/tutorial/UIGuide.h"

namespace fm {

void UIGuide::ComeAirGet() {}                      // stand-in
void UIGuide::ComeUpgradeFarm() {}                 // stand-in
void UIGuide::ComeReborn(Ref<Node> /*target*/) {}  // stand-in
void UIGuide::ComeUpgradeDoor() {}                 // stand-in
// stand-in: no opening tutorial runs yet, so every game plays as one that has finished it.
bool UIGuide::guideComplete = true;

}  // namespace fm
