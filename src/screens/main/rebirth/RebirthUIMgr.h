#pragma once

#include "foundation/Singleton.h"
#include "screens/main/rebirth/RebirthUIData.h"
#include "state/config/Table.h"

namespace fm {

struct RebirthConfig;

/// Keeps the world map's view model, which lives for the whole run and is refilled on every opening.
class RebirthUIMgr : public Singleton<RebirthUIMgr> {
public:
    /// Replaces both maps of the view model with those of the world records.
    void SetBuyCityCostData(const Table<RebirthConfig>& configs);
    void SetCurWorldLv(int worldLv) { _data.SetWorldLv(worldLv); }
    void SetUIOpenTick(double tick) { _data.SetUIOpenTick(tick); }
    RebirthUIData& GetData() { return _data; }
    void OnCloseGame() {}

private:
    friend Singleton;
    RebirthUIMgr() = default;

    RebirthUIData _data;
};

}  // namespace fm
