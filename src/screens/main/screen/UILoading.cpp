/*
 * Counts the seconds the overlay is visible and, past ten, has the main screen close it, provided
 * that screen still counts it as shown.
 */
#include "screens/main/screen/UILoading.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {

void UILoading::Describe(Schema& schema) {
    schema.Field("timeCount", &UILoading::timeCount);
}

void UILoading::OnUpdate() {
    // No time is counted under a hidden parent either.
    if (!node->IsActiveInHierarchy()) return;
    timeCount += Time::Delta();
    if (timeCount <= kGiveUpSeconds) return;
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->IsShown(node)) main->BtnCloseUILoading();
}

}  // namespace fm
