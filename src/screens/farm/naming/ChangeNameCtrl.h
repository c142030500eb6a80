#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"

namespace fm {

class ChangeNameMgr;

/// The naming's controller: opens the name page, charges for a rename and puts the name on the gate's board. Each world
/// makes one, which puts up that world's board.
class ChangeNameCtrl : public Object {
public:
    ChangeNameCtrl();

    void Init();
    void OnCloseGame();

    void ShowUI();
    /// Charges a rename after the first, then makes the name current and shows it on the board.
    void OnChangeFarmName(const std::string& newName);
    void OnFirstChangeNameOver();
    void RefreshFarmNameUI();
    void IntervalCheckShowFirstChangeNameUI() {}

private:
    void InitListener();
    void RemoveListener();
    void InitFarmNameUI();
    void UpdateChangeNameData();

    ChangeNameMgr& _mgr;
    Subscription disposable;
};

}  // namespace fm
