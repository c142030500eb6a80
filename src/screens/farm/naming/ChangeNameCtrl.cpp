/*
 * Connects the naming events with ChangeNameMgr, which holds the name, and with the sign that
 * shows it. A request to rename refreshes the data and opens the input panel; a new name is paid
 * for unless it is the first, then stored and put on the sign. OnCloseGame detaches the handlers.
 */
#include "screens/farm/naming/ChangeNameCtrl.h"

#include "foundation/names/NodeName.h"
#include "foundation/names/PrefabPath.h"
#include "foundation/ui/VoUIPage.h"
#include "foundation/util/GOUtil.h"
#include "screens/farm/naming/ChangeNameData.h"
#include "screens/farm/naming/ChangeNameEvent.h"
#include "screens/farm/naming/ChangeNameMgr.h"
#include "screens/farm/naming/FarmNameUI.h"
#include "screens/farm/naming/NameInputPanel.h"
#include "state/config/builtin/GameConst.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {

ChangeNameCtrl::ChangeNameCtrl() : _mgr(ChangeNameMgr::Instance()) {
    InitListener();
    InitFarmNameUI();
}

void ChangeNameCtrl::Init() {
    InitListener();
    InitFarmNameUI();
}

void ChangeNameCtrl::OnCloseGame() {
    disposable.Cancel();
    RemoveListener();
    _mgr.OnCloseGame();
}

void ChangeNameCtrl::InitListener() {
    ChangeNameEvent::showInputNamePanel.Add(this, &ChangeNameCtrl::ShowUI);
    ChangeNameEvent::onChangeFarmName.Add(this, &ChangeNameCtrl::OnChangeFarmName);
    ChangeNameEvent::onFirstChangeNameOver.Add(this, &ChangeNameCtrl::OnFirstChangeNameOver);
}

void ChangeNameCtrl::RemoveListener() {
    // Must mirror InitListener pair by pair; a handler missed here would still be called after the
    // game closes.
    ChangeNameEvent::showInputNamePanel.Remove(this, &ChangeNameCtrl::ShowUI);
    ChangeNameEvent::onChangeFarmName.Remove(this, &ChangeNameCtrl::OnChangeFarmName);
    ChangeNameEvent::onFirstChangeNameOver.Remove(this, &ChangeNameCtrl::OnFirstChangeNameOver);
}

void ChangeNameCtrl::InitFarmNameUI() {
    const Ref<Node> go = GOUtil::CreateGO(PrefabPath::FarmNameUI, NodeName::FarmNameUINode, false);
    if (!go) return;
    _mgr.SetFarmNameUI(GOUtil::GetOrCreateComponent<FarmNameUI>(go));
    RefreshFarmNameUI();
}

void ChangeNameCtrl::UpdateChangeNameData() {
    _mgr.SetChangeNameData();
}

void ChangeNameCtrl::ShowUI() {
    // Refreshed first, because the panel is given the manager's data as it stands at this moment.
    UpdateChangeNameData();
    VoUIPage::ShowPage<NameInputPanel>(PageData(_mgr.GetData()));
}

void ChangeNameCtrl::OnChangeFarmName(const std::string& newName) {
    // An empty name is refused before anything is charged for it.
    if (newName.empty()) return _mgr.DoChangeFarmName(newName);
    // The first change skips CostItem entirely and is free. Later ones call it, and if it fails
    // the old name stays.
    if (!_mgr.isFirstChange() && !PlayerMgr::Instance().CostItem(static_cast<Item>(GameConst::changeNameCostItemId),
                                                                 GameConst::changeNameCostNum)) {
        return;
    }
    _mgr.DoChangeFarmName(newName);
    RefreshFarmNameUI();
}

void ChangeNameCtrl::OnFirstChangeNameOver() {
    // From here on a new name has its price.
    _mgr.SetIsFirstChangeName(false);
}

void ChangeNameCtrl::RefreshFarmNameUI() {
    // Does nothing while there is no sign, as when InitFarmNameUI could not create its node.
    if (const Ref<FarmNameUI> sign = _mgr.GetFarmNameUI()) sign->RefreshFarmNameTxt(_mgr.curFarmName());
}

}  // namespace fm
