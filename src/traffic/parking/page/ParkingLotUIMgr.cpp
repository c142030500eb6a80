/*
 * Copies car park and level records into the one view model that the page reads, turning arrival
 * intervals into cars a minute on the way. The setters don't depend on each other's order, and
 * each overwrites just its own fields, so a caller that leaves one out shows the values of an
 * earlier call.
 */
#include "traffic/parking/page/ParkingLotUIMgr.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "state/config/records/TrafficConfigs.h"
#include "traffic/parking/ParkingLotInfo.h"
#include "traffic/parking/ParkingLotMgr.h"

namespace fm {
namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

std::string ParkingLotUIMgr::CarsPerMinute(float rate) {
    const float interval = rate * (1 - UIMainMenuPanel::addAdEffect);
    // A zero rate or a campaign effect of 1 gives no interval to divide by. With a rate of 12 and
    // an effect of 0.5 the interval is 6 and the text "10.0".
    if (interval <= 0) return "0.0";
    return fmt::format("{:.1f}", kSecondsPerMinute / interval);
}

void ParkingLotUIMgr::SetParkingLotInfo(Ptr<const ParkingLotInfo> info) {
    if (!info) {
        Log::Error("没有找到停车场数据！");
        return;
    }
    _data.parkingLotNameId = info->nameTextId;
    _data.totalSpace = info->spaceNum;
    _data.parkingLotLv = info->parkLv;
    _data.curRateLv = info->parkRateLv;
    _data.curLvRate = CarsPerMinute(info->rate);
}

void ParkingLotUIMgr::SetIsMaxLv(bool isMaxLv, bool isMaxRateLv) {
    _data.isMaxLv = isMaxLv;
    _data.isMaxRateLv = isMaxRateLv;
    _data.maxRateLv = ParkingLotMgr::Instance().GetParkingLotRateLvConfigs().Count();
}

void ParkingLotUIMgr::SetNextLvConfig(const ParkingLotConfig& config) {
    _data.nextLvSpace = config.spaceNum;
    _data.nextLvCostId = config.costId;
    _data.nextLvCostNum = config.costNum;
}

void ParkingLotUIMgr::SetNextRateLvConfig(const ParkingLotRateLvConfig& config) {
    _data.nextLvRate = CarsPerMinute(config.rate);
    _data.nextRateLvCostId = config.costId;
    _data.nextRateLvCostNum = config.costNum;
}

}  // namespace fm
