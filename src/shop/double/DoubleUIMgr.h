#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/reactive/Subscription.h"
#include "foundation/Singleton.h"
#include "shop/double/DoubleSaveData.h"

namespace fm {

struct DoubleUIData;

/// Keeps the double-income activity's record for the run: loads it, or makes it, at each world load, and saves it.
class DoubleUIMgr : public Singleton<DoubleUIMgr> {
public:
    ~DoubleUIMgr() override;

    /// Loads the record; a save without one gets a new record, saved at once.
    void InitDoubleSaveData();
    /// Saves the record, once there is one.
    void SaveData();
    /// Seconds until the activity's double period ends; negative once it has, and 0 without a record.
    std::int64_t GetRemainTime() const;
    bool IsDouble() const { return _isDouble; }
    DoubleUIData& GetData() { return *_data; }
    /// Null until loaded.
    DoubleSaveData* GetSaveData() { return _saveData ? &*_saveData : nullptr; }
    /// Counts one watched ad into the bank: an hour more, up to six, and the award's gems after six watches.
    void AddWatch();
    void OnCloseGame();

private:
    friend Singleton;
    DoubleUIMgr();

    std::optional<DoubleSaveData> _saveData;
    std::unique_ptr<DoubleUIData> _data;
    /// The activity's expiry.
    Subscription disposable;
    bool _isDouble = false;
};

}  // namespace fm
