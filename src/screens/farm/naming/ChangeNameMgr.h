#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"

namespace fm {

class ChangeNameData;
class FarmNameUI;

/// The farm's name, which the player chooses: the first time for free, then for gems. It is kept for the whole run and
/// stored with each rename; the sign that shows it belongs to the current world.
class ChangeNameMgr : public Singleton<ChangeNameMgr> {
public:
    ~ChangeNameMgr() override;

    /// The farm's name, as the player gave it.
    const std::string& curFarmName() const { return _curFarmName; }
    /// True until the first naming is done; then false for good.
    bool isFirstChange() const { return _isFirstChange; }
    bool isFirstShowChangeNameUI() const { return _isFirstShowChangeNameUI; }

    /// Makes the name current and stores it. An empty name is refused.
    void DoChangeFarmName(const std::string& newName);
    /// Stores the name and both flags.
    void SaveData() const;
    /// Copies the name, the flag and the price into the page's view data.
    void SetChangeNameData();
    void OnCloseGame() {}

    ChangeNameData* GetData() const { return _data.get(); }
    Ref<FarmNameUI> GetFarmNameUI() const { return _farmNameUI; }
    void SetFarmNameUI(Ref<FarmNameUI> sign) { _farmNameUI = sign; }
    void SetIsFirstChangeName(bool first) { _isFirstChange = first; }
    void SetIsFirstShowChangeNameUI(bool first) { _isFirstShowChangeNameUI = first; }

private:
    friend Singleton;
    ChangeNameMgr();

    std::unique_ptr<ChangeNameData> _data;
    std::string _curFarmName;
    bool _isFirstChange = true;
    bool _isFirstShowChangeNameUI = true;
    Ref<FarmNameUI> _farmNameUI;
};

}  // namespace fm
