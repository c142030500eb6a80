// stand-in: bodies of what others are building at the same time, so that this window builds and runs alone.

#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/building/ItemBuildInfo.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"

namespace fm {

// stand-in
void UIMainMenuPanel::OpenUI(Ref<Node> ui, std::function<void()> finishAction) {
    // A null node is skipped, yet the finish action below still runs.
    if (ui) ui->SetActive(true);
    // Runs within the same call, after the node is active, so the action already finds the window
    // open. UIBuildingInfo::Open passes no action, and calling an empty std::function would throw,
    // hence the test.
    if (finishAction) finishAction();
}

// stand-in
void UIMainMenuPanel::BtnCloseBuildInfo() {}

// stand-in
void UIFarmUp::ShowBuildEffect(Vec3, bool) {}

// stand-in
void ItemBuildInfo::Describe(Schema& schema) {
    // The references to texts, pictures and buttons are registered as optional, so code that uses
    // them should allow for null.
    schema.OptionalField("icon", &ItemBuildInfo::icon);
    schema.OptionalField("buildName", &ItemBuildInfo::buildName);
    schema.OptionalField("hasBuy", &ItemBuildInfo::hasBuy);
    schema.OptionalField("btnBuy", &ItemBuildInfo::btnBuy);
    schema.OptionalField("tip", &ItemBuildInfo::tip);
    schema.OptionalField("tipBg", &ItemBuildInfo::tipBg);
    schema.OptionalField("needPrice", &ItemBuildInfo::needPrice);
    schema.OptionalField("btnIsBuildingObj", &ItemBuildInfo::btnIsBuildingObj);
    schema.OptionalField("buildTime", &ItemBuildInfo::buildTime);
    schema.OptionalField("buildInfo", &ItemBuildInfo::buildInfo);
    // Unlike the references above, the id is registered with Field: it is a plain number that
    // tells which farm the entry stands for.
    schema.Field("farmId", &ItemBuildInfo::farmId);
}

// stand-in
void ItemBuildInfo::BtnBuy() {}
// stand-in
void ItemBuildInfo::BtnIsBuildingObj() {}
// stand-in
void ItemBuildInfo::OnStart() {}
// stand-in
void ItemBuildInfo::OnUpdate() {}

}  // namespace fm
