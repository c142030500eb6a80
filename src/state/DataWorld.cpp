/*
 * Answers questions about the current world beyond its prices and income: whether a decoration can
 * be built, whether managers are open, and how far the channels and the car park have come. The
 * answers are worked out afresh at each call, except canBuildCommon, which keeps its value until
 * UpdateCommonEnough runs again.
 */
#include "engine/core/Log.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/ui/UICtrl.h"
#include "foundation/util/ConfigUtil.h"
#include "screens/main/menu/MainMenuUICtrl.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "screens/main/tutorial/UIGuide.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/FarmLittle.h"
#include "state/config/builtin/ValueClass.h"
#include "traffic/gate/GateMgr.h"
#include "traffic/parking/ParkingLotMgr.h"
#include "traffic/vehicles/PathMgr.h"

namespace fm {

namespace {

constexpr int kFirstFarm = 0;
constexpr int kCarsPerUnderLevel = 2;
constexpr int kBicyclesPerUnderLevel = 4;

int FirstFarmPriceLv() {
    const Ref<FarmInfo> first = Data::GetFarmInfo(kFirstFarm);
    return first ? first->priceLv : 0;
}

// The two columns are read side by side: types 2 and 5 with amounts 10 and 3 ask for 10 of
// material 2 and 3 of material 5. Lists of unequal length count as not enough.
bool HasMaterials(int row) {
    const List<int> types = ConfigUtil::IntStrToIntArray(FarmLittle::NeedType[row]);
    const List<int> amounts = ConfigUtil::IntStrToIntArray(FarmLittle::NeedNum[row]);
    if (types.Count() != amounts.Count()) return false;
    for (int j = 0; j < types.Count(); ++j) {
        if (!IGame::buildNeed.HasIndex(types[j]) || IGame::buildNeed[types[j]] < amounts[j]) return false;
    }
    return true;
}

bool CanBuildDecoration(int row) {
    // The table counts worlds from 0 and worldIdCur from 1, so a row with 1 belongs to world 2.
    if (FarmLittle::WorldIn[row] + 1 != IGame::worldIdCur) return false;
    if (IGame::GetUnlockLittle(FarmLittle::Name[row])) return false;
    // The open farms must outnumber the row's figure: with 3 in the table, four have to be open.
    if (FarmLittle::NeedFarmNum[row] >= Data::openList.Count()) return false;
    if (IGame::worldIdCur <= 1 && FirstFarmPriceLv() < ValueClass::facility[0]) return false;
    // An advertisement can stand in for the materials.
    return FarmLittle::CanAD[row] != 0 || HasMaterials(row);
}

}  // namespace

void Data::UpdateCommonEnough() {
    canBuildCommon = false;
    for (int row = 0; row < FarmLittle::kRows; ++row) {
        if (!CanBuildDecoration(row)) continue;
        canBuildCommon = true;
        return;
    }
}

Ptr<const RebirthConfig> Data::CurWorldConfig() {
    const Ptr<const RebirthConfig> world = RebirthMgr::Instance().GetAllRebirthConfigs().Find(IGame::worldIdCur);
    if (!world) Log::Error("出错了");
    return world;
}

bool Data::IsOpenManager() {
    const Ref<FarmInfo> first = GetFarmInfo(kFirstFarm);
    if (!first) return false;
    // The tutorial lifts the level requirement, but not the need for a record of the first farm.
    return UIGuide::IsManagerGuide() || first->priceLv >= ValueClass::managerlock[0];
}

int Data::GetChannelCount() {
    int open = 0;
    for (const ChannelInfo& channel : GateMgr::Instance().GetChannelInfos()) {
        if (channel.isOpen) ++open;
    }
    return open;
}

bool Data::DoorMax() {
    // The first channel is open from the start and is not counted.
    const GateMgr& gate = GateMgr::Instance();
    const List<ChannelInfo>& channels = gate.GetChannelInfos();
    for (int i = 1; i < channels.Count(); ++i) {
        // A channel is at its top when there is no row for the level after its own. With no
        // channel beyond the first, the loop does not run and the answer is true.
        if (gate.GetChannelLevelConfig(channels[i].channelId, channels[i].channelLevel + 1)) return false;
    }
    return true;
}

int Data::GetParkLevel() {
    const Ref<ParkingLotInfo> park = ParkingLotMgr::Instance().GetParkingLotInfo();
    return park ? park->parkLv : 0;
}

bool Data::ParkMax() {
    const ParkingLotMgr& parking = ParkingLotMgr::Instance();
    const Ref<ParkingLotInfo> park = parking.GetParkingLotInfo();
    if (!park) return false;
    return parking.CheckIsMaxLv(park->parkLv + 1) && parking.CheckIsMaxRateLv(park->parkRateLv + 1);
}

int Data::GetParkUnderCarNum() {
    const int level = GetParkLevel();
    if (level < PathMgr::parkLvUnder) return 0;
    // The level that opens the lower deck already brings two cars, and each one after it two more:
    // two levels further, 2 * 2 + 2 = 6.
    return (level - PathMgr::parkLvUnder) * kCarsPerUnderLevel + kCarsPerUnderLevel;
}

int Data::GetParkUnderBicycleNum() {
    const int level = GetParkLevel();
    if (level < PathMgr::parkLvUnder) return 0;
    return (level - PathMgr::parkLvUnder) * kBicyclesPerUnderLevel + kBicyclesPerUnderLevel;
}

void Data::UpdateFarmInfo() {
    if (const auto& menu = UICtrl::Instance().mainMenuUICtrl) menu->RefreshSaleSpeedUI();
}

}  // namespace fm
