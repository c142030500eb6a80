// The decorations as they stand in the scene: each slot of the world shows its plot or its built decoration, as the
// player has built them.

#include "engine/scene/Node.h"
#include "foundation/save/ISave.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"

namespace fm {
namespace {

constexpr int kFirstWorld = 1;
constexpr const char* kTaiziOverKey = "Game_TaiziOver";

/// Shows or hides a slot's child of a root, if both are there.
void ShowSlot(const Ref<Node>& root, int slot, bool shown) {
    if (!root) return;
    if (const Ref<Node> child = root->Child(slot)) child->SetActive(shown);
}

}  // namespace

void UIMainMenuPanel::InitCommon() {
    buyNo = Node::FindEvenInactive("Mesh/buyNo");
    buyYes = Node::FindEvenInactive("Mesh/buyYes");
    buyTip = Node::FindEvenInactive("Mesh/Ad/buyTip");
    buyBox = Node::FindEvenInactive("Mesh/buyBox");
    if (buyTip) buyTip->SetActive(false);
    for (int row = 0; row < FarmLittle::kRows; ++row) {
        if (FarmLittle::WorldIn[row] + 1 != IGame::worldIdCur) continue;
        const int slot = FarmLittle::SceneIndex[row];
        const bool built = IGame::GetUnlockLittle(FarmLittle::Name[row]);
        if (built && !IGame::unlocks.Contains(slot)) IGame::unlocks.push_back(slot);
        ShowSlot(buyNo, slot, !built);
        ShowSlot(buyYes, slot, built);
        ShowSlot(buyTip, slot, !built);
    }
    InitCommonNode();
}

void UIMainMenuPanel::InitCommonNode() {
    // The first world's decorations wait for the tutorial that introduces them, which shows them again.
    if (IGame::worldIdCur > kFirstWorld || ISave::GetInt(kTaiziOverKey, 0) != 0) return;
    for (const Ref<Node>& root : {buyNo, buyYes, buyBox}) {
        if (root) root->SetActive(false);
    }
}

void UIMainMenuPanel::UnlockCommonNode() {
    for (const Ref<Node>& root : {buyNo, buyYes, buyBox}) {
        if (root) root->SetActive(true);
    }
}

void UIMainMenuPanel::UnlockCommon(int slot) {
    ShowSlot(buyNo, slot, false);
    ShowSlot(buyYes, slot, true);
    if (!IGame::unlocks.Contains(slot)) IGame::unlocks.push_back(slot);
    Data::UpdateCommonEnough();
    Data::UpdateUpgradeAdd();
    Data::UpdateSaleMin();
}

void UIMainMenuPanel::UnlockCommonTip(int slot) {
    buyTip = Node::FindEvenInactive("Mesh/Ad/buyTip");
    ShowSlot(buyTip, slot, false);
}

}  // namespace fm
