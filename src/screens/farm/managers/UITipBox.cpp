/*
 * Holds one card between the question and the answer. Open keeps it in `temp`, BtnSure hands it to
 * the farm window's BtnManagerTrain, and BtnClose drops it, so a later confirmation can't use it
 * again.
 */
#include "screens/farm/managers/UITipBox.h"

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

void UITipBox::Describe(Schema& schema) {
    schema.OptionalField("msg", &UITipBox::msg);
    // The three buttons are required fields, since OnStart uses them without a check.
    schema.Field("btnSure", &UITipBox::btnSure);
    schema.Field("btnCancle", &UITipBox::btnCancle);
    schema.Field("btnClose", &UITipBox::btnClose);
}

void UITipBox::OnStart() {
    btnClose->AddBtnEvent({this, &UITipBox::BtnClose});
    btnSure->AddBtnEvent({this, &UITipBox::BtnSure});
    btnCancle->AddBtnEvent({this, &UITipBox::BtnCancle});
}

void UITipBox::Open(Ref<ItemManager> row) {
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->OpenUI(node);
    temp = row;
}

void UITipBox::BtnSure() {
    // A card whose list has been rebuilt meanwhile is gone; the box stays for the player to close.
    if (!temp) return;
    const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current();
    // Training comes before closing because BtnClose empties `temp`. Without a farm window the box
    // closes and no card is used.
    if (main && main->uiFarmUp) main->uiFarmUp->BtnManagerTrain(temp);
    BtnClose();
}

void UITipBox::BtnClose() {
    if (const Ref<UIMainMenuPanel> main = UIMainMenuPanel::Current()) main->CloseUI(node);
    temp = nullptr;
}

void UITipBox::BtnCancle() {
    BtnClose();
}

}  // namespace fm
