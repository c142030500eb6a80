#include "screens/main/tutorial/UIGuide.h"

#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kGuideManagerKey = "Game_GuideManager";

}  // namespace

void UIGuide::Reborn() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    const Ref<Node> overlay = main ? main->uiGuide : nullptr;
    if (overlay && (overlay->IsActiveInHierarchy() || isGuide)) main->CloseUI(overlay);
    isGuide = false;
}

bool UIGuide::IsManagerGuide() {
    return ISave::GetInt(kGuideManagerKey, 0) != 0;
}

void UIGuide::ComeGuideManager() {
    if (isGuide || !Data::IsOpenManager() || IsManagerGuide()) return;
    ISave::SetInt(kGuideManagerKey, 1);
    // TODO(tutorial): the manager tutorial's first step, for a player who owns no manager yet.
}

void UIGuide::GuideZhuangshi5() {}            // TODO(tutorial)
void UIGuide::GuideZhuangshi6() {}            // TODO(tutorial)
void UIGuide::GuideTurnplate_ClickStart() {}  // TODO(tutorial)
void UIGuide::GuideTurnplate_CloseUI() {}     // TODO(tutorial)
void UIGuide::CloseGuide() {}                 // TODO(tutorial)

}  // namespace fm
