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
    /// Listens for the naming's requests and puts up the world's name board.
    ChangeNameCtrl();

    /// The same once more.
    void Init();
    /// Stops listening, before the world closes.
    void OnCloseGame();

    /// Opens the name page with the present name.
    void ShowUI();
    /// Charges a rename after the first, then makes the name current and shows it on the board.
    void OnChangeFarmName(const std::string& newName);
    /// The free first naming has been used.
    void OnFirstChangeNameOver();
    /// Writes the present name on the board.
    void RefreshFarmNameUI();
    /// Does nothing; nothing calls it.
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
