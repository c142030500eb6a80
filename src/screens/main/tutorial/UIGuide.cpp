#include "screens/main/tutorial/UIGuide.h"

#include "engine/scene/Node.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {

void UIGuide::Reborn() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<Node> overlay = main ? main->uiGuide : nullptr;
    if (overlay && (overlay->IsActiveInHierarchy() || isGuide)) main->CloseUI(overlay);
    isGuide = false;
}

void UIGuide::GuideZhuangshi5() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshi6() {}            // TODO(tutorial)
void UIGuide::GuideTurnplate_ClickStart() {}  // TODO(tutorial)
void UIGuide::GuideTurnplate_CloseUI() {}     // TODO(tutorial)
void UIGuide::CloseGuide() {}                 // TODO(tutorial)

}  // namespace fm
