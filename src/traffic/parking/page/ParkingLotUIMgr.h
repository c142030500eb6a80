#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "foundation/Singleton.h"
#include "traffic/parking/page/ParkingLotUIData.h"

namespace fm {

struct ParkingLotConfig;
struct ParkingLotInfo;
struct ParkingLotRateLvConfig;

/// Keeps the car park page's view model, which lives for the whole run and is refilled on every show.
class ParkingLotUIMgr : public Singleton<ParkingLotUIMgr> {
public:
    /// Cars a minute for `rate` seconds between two, as a running campaign shortens it, with one decimal.
    static std::string CarsPerMinute(float rate);

    /// Without a record the view model stays as it was.
    void SetParkingLotInfo(Ptr<const ParkingLotInfo> info);
    /// Whether either level is at its last, and how many arrival-rate levels there are.
    void SetIsMaxLv(bool isMaxLv, bool isMaxRateLv);
    /// What the next level brings and costs: places, or cars a minute.
    void SetNextLvConfig(const ParkingLotConfig& config);
    void SetNextRateLvConfig(const ParkingLotRateLvConfig& config);
    /// Plain writes and reads of the view model.
    void SetRemainSpaceCount(int count) { _data.remainSpace = count; }
    void SetUIOpenTick(double tick) { _data.uiOpenTick = tick; }
    ParkingLotUIData& GetData() { return _data; }
    /// The view model outlives the world; nothing to close.
    void OnCloseGame() {}

private:
    friend Singleton;
    ParkingLotUIMgr() = default;

    ParkingLotUIData _data;
};

}  // namespace fm
