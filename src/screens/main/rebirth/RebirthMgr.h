#pragma once

#include <optional>

#include "foundation/Singleton.h"
#include "state/config/Table.h"
#include "state/config/records/WorldConfigs.h"

namespace fm {

/// A world as the world map tells of it: its level, and how much its income is multiplied.
struct RebirthInfo {
    /// From 1.
    int worldLevel = 0;
    float incomeCoefficient = 0;
};

/// The worlds, and which of them the player is in.
class RebirthMgr : public Singleton<RebirthMgr> {
public:
    void Init();
    /// Reads the stored world. One that does not exist gives way to the nearest that does.
    void InitRebirthInfo();
    /// On to the next world.
    void OnRebirth();
    void SaveData() const;
    void OnCloseGame();

    /// 0 before the boot and after the quit.
    int GetCurWorldLv() const { return _rebirthInfo ? _rebirthInfo->worldLevel : 0; }
    Ptr<const RebirthInfo> GetRebirthInfo() const { return _rebirthInfo ? &*_rebirthInfo : nullptr; }
    float GetIncomeCoefficient() const;

    const Table<RebirthConfig>& GetAllRebirthConfigs() const;
    /// A miss is logged as an error; to ask whether a world exists, look in `GetAllRebirthConfigs`.
    Ptr<const RebirthConfig> GetRebirthConfigByLv(int worldLv) const;

private:
    friend Singleton;
    RebirthMgr() { Init(); }

    std::optional<RebirthInfo> _rebirthInfo;
    Ptr<const Table<RebirthConfig>> _rebirthConfigs;
};

}  // namespace fm
