/*
 * Opens the fast-build page for the farm of a site's label; without a main screen or that page,
 * the tap does nothing.
 */
#include "scene/building/ItemBuildUI.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/offers/UIFastBuild.h"
#include "state/IGame.h"

namespace fm {

// farmId has no entry here, as CreateBuild writes it into each label it makes.
void ItemBuildUI::Describe(Schema& schema) {
    schema.OptionalField("complete", &ItemBuildUI::complete);
    schema.OptionalField("progressBg", &ItemBuildUI::progressBg);
    schema.OptionalField("progress", &ItemBuildUI::progress);
    schema.OptionalField("time", &ItemBuildUI::time);
    schema.Method("BtnComplete", &ItemBuildUI::BtnComplete);
}

void ItemBuildUI::BtnComplete() {
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    if (main && main->uiFastBuild) main->uiFastBuild->OpenUI(farmId);
}

}  // namespace fm
