// stand-in: the main screen's own bodies replace these.
#include "foundation/ui/UIUtility.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in
void UIMainMenuPanel::OpenUI(Ref<Node> ui, std::function<void()> finishAction) {
    UIUtility::Open(ui, std::move(finishAction));
}
// stand-in
void UIMainMenuPanel::BtnShop() {}
// stand-in
void UIMainMenuPanel::BtnDoubleUI() {}
// stand-in
void UIMainMenuPanel::UpdateTaskTipProgress() {}

}  // namespace fm
