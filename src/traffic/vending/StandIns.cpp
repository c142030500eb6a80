// Neutral bodies for what other features build. Each gives the answer of a finished tutorial and an idle screen.

#include "screens/main/screen/UIMainMenuPanel.h"
#include "screens/main/tutorial/UIGuide.h"

namespace fm {

bool UIGuide::CanGetSale() {
    return true;  // TODO(tutorial)
}
void UIGuide::ComeAutoSale2() {}  // TODO(tutorial)
bool UIGuide::CanUpgradePark() {
    return true;  // TODO(tutorial)
}
void UIGuide::ComePark0(Ref<Node> /*lvUpBtn*/) {}  // TODO(tutorial)
void UIGuide::ComePark2(Ref<Node> /*backBtn*/) {}  // TODO(tutorial)
void UIGuide::ComeMainBtnAd() {}                   // TODO(tutorial)

float UIMainMenuPanel::addAdEffect = 0;          // TODO(screen)
void UIMainMenuPanel::CloseGuideParkOnOpen() {}  // TODO(screen)

}  // namespace fm
