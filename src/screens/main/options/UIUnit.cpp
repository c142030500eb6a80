/*
 * Closes the units popup through the main screen, and registers that method by name so a template
 * can call it.
 */
#include "screens/main/options/UIUnit.h"

#include "engine/scene/Schema.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {

void UIUnit::Describe(Schema& schema) {
    schema.Method("BtnClose", &UIUnit::BtnClose);
}

void UIUnit::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain()) main->CloseUI(node);
}

}  // namespace fm
