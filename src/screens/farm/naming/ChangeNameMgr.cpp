/*
 * Holds the farm's name and two flags in memory, reads them from the save file at construction and
 * writes them back after a naming. DoChangeFarmName changes the state, while SetChangeNameData
 * copies it into the view data that the name page draws from.
 */
#include "screens/farm/naming/ChangeNameMgr.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFile.h"
#include "foundation/save/SaveKey.h"
#include "foundation/text/ILocal.h"
#include "screens/farm/naming/ChangeNameData.h"
#include "screens/farm/naming/FarmNameUI.h"
#include "state/config/builtin/GameConst.h"

namespace fm {

ChangeNameMgr::ChangeNameMgr() : _data(std::make_unique<ChangeNameData>()) {
    // The default name is resolved to text here, so a farm without a stored name holds words, not
    // an id, and keeps them when the language changes.
    _curFarmName = SaveFile::Load<std::string>(SaveKey::curFarmNameKey, ILocal::GetById(FarmNameUI::kDefaultNameId));
    _isFirstChange = SaveFile::Load<bool>(SaveKey::isFirstChangeKey, true);
    _isFirstShowChangeNameUI = SaveFile::Load<bool>(SaveKey::isFirstShowChangeNameUIKey, true);
}

ChangeNameMgr::~ChangeNameMgr() = default;

void ChangeNameMgr::DoChangeFarmName(const std::string& newName) {
    if (newName.empty()) {
        // "The name given is empty!"
        Log::Error("输入的名字为空！");
        return;
    }
    _curFarmName = newName;
    _isFirstChange = false;
    SaveData();
}

void ChangeNameMgr::SaveData() const {
    SaveFile::Save(SaveKey::curFarmNameKey, _curFarmName);
    SaveFile::Save(SaveKey::isFirstChangeKey, _isFirstChange);
    SaveFile::Save(SaveKey::isFirstShowChangeNameUIKey, _isFirstShowChangeNameUI);
}

void ChangeNameMgr::SetChangeNameData() {
    if (!_data) {
        // "There is no view data for the name page!"
        Log::Error("没有ChangeNameData数据！");
        return;
    }
    // The page draws this copy, so a rename shows there after another call.
    _data->SetCurFarmName(_curFarmName);
    _data->SetIsFirstChange(_isFirstChange);
    _data->SetCostItem(GameConst::changeNameCostItemId);
    _data->SetCostNum(GameConst::changeNameCostNum);
}

}  // namespace fm
