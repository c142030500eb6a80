#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"

// Neutral bodies for what cards, managers, balances and conditions call of the game's start and of the economy.

namespace fm {

Ref<UIMainMenuPanel> IGame::GetUIMain() {
    return UIMainMenuPanel::Current();  // TODO(boot)
}

void IGame::SaveDiamond() {}  // TODO(boot)

void Data::UpdateSaleMin() {}  // TODO(economy)

void Data::UpdateFarmInfo() {}  // TODO(economy)

void Data::UpdateCommonEnough() {}  // TODO(economy)

double Data::GetSaleMinFarm(int /*farmId*/) {
    return 0;  // TODO(economy)
}

}  // namespace fm
