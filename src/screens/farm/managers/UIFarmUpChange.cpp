// The farm window's list of manager cards to put to work in the place of the working one, or, for a duplicate, to
// choose the card that goes.

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/ui/widgets/MyText.h"
#include "screens/farm/managers/ItemManager.h"
#include "screens/farm/managers/ManagerRules.h"
#include "screens/farm/managers/ManagerView.h"
#include "screens/farm/upgrade/UIFarmUp.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/IGame.h"

namespace fm {
namespace {

constexpr const char* kChangeTitle = "1510";
constexpr const char* kDuplicateTitle = "1722";

}  // namespace

// Opens the page to choose a worker. The list is filled even if the page could not be opened,
// since the two steps do not depend on each other.
void UIFarmUp::BtnOpenChange() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageChange) main->OpenUI(pageChange);
    UpdateChangeManager(0);
}

void UIFarmUp::BtnOpenChange_1() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageChange) main->OpenUI(pageChange);
    UpdateChangeManager(1);
}

void UIFarmUp::BtnClosePageChange() {
    if (const Ref<UIMainMenuPanel> main = IGame::GetUIMain(); main && pageChange) main->CloseUI(pageChange);
}

// Grows `cells` with clones of `itemChangeDirector` until `index` exists, so cells are reused
// between redraws. It gives null when the template or grid is missing, and a stored cell can
// itself be null if the clone carries no `ItemManager`.
Ref<ItemManager> UIFarmUp::ListCell(Ref<Node> grid, List<Ref<ItemManager>>& cells, int index) {
    while (cells.Count() <= index) {
        if (!itemChangeDirector || !grid) return nullptr;
        const Ref<Node> copy = itemChangeDirector->node->Clone(grid);
        copy->SetLocalScale(Vec3(1));
        copy->SetLocalPosition({});
        cells.push_back(copy->Get<ItemManager>());
    }
    return cells[index];
}

void UIFarmUp::UpdateChangeManager(int listType) {
    // `BtnChange` reads this later to tell whether a tap picks a worker or the duplicate that
    // goes.
    type = listType;
    if (changeTittle) changeTittle->SetText(listType == 1 ? kDuplicateTitle : kChangeTitle);
    ManagerView::ShowFarmIcon(curFarmIcon, farmId, false);
    if (curFarmName && farmInfo) curFarmName->SetText(farmInfo->farmNameId);

    const int working = ManagerRules::WorkingCard(farmId);
    if (working >= 0) {
        UpdateManager(curFarmManager, working, true);
        if (curFarmManager) {
            ManagerView::SetActive(curFarmManager->btnBuy, false);
            ManagerView::SetActive(curFarmManager->btnChange, false);
        }
    }
    ManagerView::SetActive(nodeBlue, working >= 0);
    ManagerView::SetActive(noManagerDesChangeWork, working < 0);

    const int cards = IGame::managerId.Count();
    // One cell for each card, then all hidden: cells left from a time with more cards stay dark
    // instead of showing old data.
    for (int k = 0; k < cards; ++k) ListCell(gridChange, changeCells, k);
    for (const Ref<ItemManager>& cell : changeCells) {
        if (cell) cell->node->SetActive(false);
    }
    bool anyShown = false;
    for (int k = 0; k < cards && k < changeCells.Count(); ++k) {
        const Ref<ItemManager>& cell = changeCells[k];
        if (!cell || !ManagerRules::HasCard(k)) continue;
        bool shown = true;
        if (working >= 0) {
            // With person ids 4, 7, 4 and card 0 working, type 1 lists card 2 alone, while type 0
            // lists cards 1 and 2. With no working card, both types list every card.
            shown = listType == 1 ? k != working && IGame::managerId[k] == IGame::managerId[working] : k != working;
        }
        if (!shown) continue;
        cell->node->SetActive(true);
        anyShown = true;
        UpdateManager(cell, k, false);
        // A card busy at another farm is still offered, marked with that farm's icon.
        const int farm = isWorking(k);
        if (cell->powerFarm) {
            cell->powerFarm->node->SetActive(farm >= 0);
            if (farm >= 0) ManagerView::ShowFarmIcon(cell->powerFarm, farm, false);
        }
        ManagerView::SetActive(cell->btnBuy, false);
        ManagerView::SetActive(cell->btnChange, true);
        ManagerView::SetActive(cell->btnTrain, false);
        if (cell->addExpTrain) cell->addExpTrain->node->SetActive(false);
    }
    ManagerView::SetActive(noManagerDesChange, !anyShown);
}

// For type 1 this only notes the chosen card in `destroyIndex` and closes the page. Otherwise it
// puts the card to work and leaves the page open.
void UIFarmUp::BtnChange(const Ref<ItemManager>& item) {
    if (!item || !ManagerRules::HasCard(item->personIndex)) return;
    if (type == 1) {
        destroyIndex = item->personIndex;
        UpdateNewPage1();
        UpdateChangeManager(1);
        BtnClosePageChange();
        return;
    }
    // Must come before the two redraws, as both look up the farm's working card afresh.
    IGame::SetManagerWorking(farmId, item->personIndex);
    UpdateNewPage1();
    UpdateChangeManager(0);
}

}  // namespace fm
