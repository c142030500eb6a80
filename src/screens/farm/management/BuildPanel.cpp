/*
 * Turns the page model's build list into BuildItem rows, made from one template node, each time
 * the tab becomes active.
 */
#include "screens/farm/management/BuildPanel.h"

#include "foundation/names/GamePath.h"
#include "screens/farm/management/BuildItem.h"
#include "screens/farm/management/FarmManagementData.h"

namespace fm {

BuildPanel::BuildPanel() : VoUIPage(TabPage{GamePath::BuildPanel}) {}

void BuildPanel::Awake(Ref<Node>) {
    buildItem = Find("buildItem");
    itemContent = Find("itemContent");
}

void BuildPanel::Start() {
    // The template holds no farm, so left visible it would appear as an extra row.
    if (buildItem) buildItem->SetActive(false);
    if (itemContent) itemContent->SetActive(true);
}

void BuildPanel::Active() {
    VoUIPage::Active();
    const Ref<FarmManagementData> data = _data().As<FarmManagementData>();
    // Without a list, entries or a template, the rows stay as they were.
    if (!data || !data->buildDatas || data->buildDatas->empty() || !buildItem) return;
    ShowCellItems<BuildItem>(buildItem, *data->buildDatas, itemContent);
}

}  // namespace fm
