/*
 * Looks up what a farm gains at each level and raises those levels one step at a time. A level-up
 * finds the farm's record, asks for the row just above its saved level, copies that row's values
 * and the new level into the record, and passes the level on through `SetAttribute`. With no
 * record nothing happens, and with no row the record stays as it was. No cost is checked or taken
 * here, so a caller must have settled payment first.
 */
#include "engine/core/Log.h"
#include "farm/farms/FarmGridMgr.h"
#include "foundation/audio/AudioController.h"
#include "foundation/util/ConfigUtil.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/builtin/GameConst.h"

// The level tables, and raising a farm's levels.

namespace fm {
namespace {

// IGame's kinds of VIP level.
constexpr int kVipCustomer = 0;
constexpr int kVipFarmer = 1;
constexpr int kVipCrop = 2;

constexpr float kWorkerSoundVolume = 0.5f;
constexpr float kProgressSoundVolume = 0.8f;
constexpr float kVipSoundVolume = 0.7f;
constexpr float kCropSoundVolume = 0.8f;
constexpr float kPercent = 100;

void Play(AudioName sound, float volume) {
    AudioController::Instance().SoundPlay(sound, volume);
}

}  // namespace

// The level tables.

Ptr<const FarmPriceLevelConfig> FarmGridMgr::GetPriceLvUpConfig(int farmId, int Lv) const {
    // Returns null quietly, since `DoFarmPriceLvUp` finds the last level by asking for the one
    // after it.
    return _farmPriceLevelConfigs->Find(FarmLevelKey(farmId, Lv));
}

Ptr<const FarmPriceGradeConfig> FarmGridMgr::GetPriceGradeConfig(int farmId, int grade) const {
    auto config = _farmPriceGradeConfigs->Find(FarmLevelKey(farmId, grade));
    // "No price grade row for the farm"
    if (!config) Log::Error("没有找到农场单价阶段等级配置，farmId为： {}   grade等级为： {}", farmId, grade);
    return config;
}

Ptr<const FarmTradeLevelConfig> FarmGridMgr::GetTradeLevelConfig(int farmId, int Lv) const {
    auto config = _farmTradeLevelConfigs->Find(FarmLevelKey(farmId, Lv));
    // "At the highest level, or no trade-time row for the farm"
    if (!config) Log::Message("已满级 或 没有找到农夫接待时间升级配置，farmId为： {}   Lv等级为： {}", farmId, Lv);
    return config;
}

Ptr<const WaiterLevelConfig> FarmGridMgr::GetWaiterLevelConfig(int farmId, int Lv) const {
    return _waiterLvUpConfigs->Find(FarmLevelKey(farmId, Lv));
}

Ptr<const FarmFarmerLevelConfig> FarmGridMgr::GetFarmerLevelConfig(int farmId, int Lv) const {
    return _farmFarmerLevelConfigs->Find(FarmLevelKey(farmId, Lv));
}

Ptr<const FarmProductSpeedLevelConfig> FarmGridMgr::GetProductSpeedLevelConfig(int farmId, int Lv) const {
    auto config = _farmProductSpeedLevelConfigs->Find(FarmLevelKey(farmId, Lv));
    // "At the highest level, or no production-speed row for the farm"
    if (!config) Log::Message("已满级 或 没有找到农场生产速度等级配置，farmId为： {}   Lv等级为： {}", farmId, Lv);
    return config;
}

Ptr<const VipCustomerConfig> FarmGridMgr::GetVipCustomerConfig(int farmId, int Lv) const {
    auto config = _vipCustomerConfigs->Find(FarmLevelKey(farmId, Lv));
    // "At the highest level, or no VIP customer row for the farm"
    if (!config) Log::Message("已满级 或 没有找到VIP顾客等级配置，farmId为： {}   Lv等级为： {}", farmId, Lv);
    return config;
}

Ptr<const VipFarmerConfig> FarmGridMgr::GetVipFarmerConfig(int farmId, int Lv) const {
    return _vipFarmerConfigs->Find(FarmLevelKey(farmId, Lv));
}

Ptr<const CropStrengthenConfig> FarmGridMgr::GetCropStrengthenConfig(int farmId, int Lv) const {
    return _cropStrengthenConfigs->Find(FarmLevelKey(farmId, Lv));
}

float FarmGridMgr::GetTradeTimeByLv(const FarmInfo& info, int lv) const {
    // A missing row passes through as null, which the other overload turns into -1.
    return GetTradeTimeByLv(info, GetTradeLevelConfig(info.farmId, lv));
}

float FarmGridMgr::GetTradeTimeByLv(const FarmInfo& info, Ptr<const FarmTradeLevelConfig> config) {
    if (!config) return -1;
    // The star workers sell quicker by their bonus, in percent.
    const float bonus = info.vipFarmerAddTradeSpeed > 0 ? info.vipFarmerAddTradeSpeed : 0;
    return config->tradeTime / (1 + bonus / kPercent);
}

// Level-ups.

bool FarmGridMgr::DoFarmPriceLvUp(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return false;
    const int lv = info->priceLv + 1;
    const auto config = GetPriceLvUpConfig(info->farmId, lv);
    if (!config) return false;
    info->sellItemId = config->sellItemId;
    bool modelChanged = false;
    // Several price levels can share a grade. When the grade has no row, the level still rises and
    // the farm keeps its earlier multiplier and model.
    if (const auto grade = GetPriceGradeConfig(info->farmId, config->grade)) {
        info->priceMutiple = grade->mutiple;
        // Compared before the new name is stored; after the assignment the two would always be
        // equal.
        modelChanged = grade->modelName != info->modelName;
        info->modelName = grade->modelName;
    }
    info->priceLv = lv;
    info->priceGrade = config->grade;
    info->outputCropId = config->outputCropId;
    SetAttribute(*info, AttributeType::PriceLv, lv);
    return modelChanged;
}

void FarmGridMgr::DoLvUpWaiter(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->waiterLv + 1;
    const auto config = GetWaiterLevelConfig(info->farmId, lv);
    if (!config) return;
    // The row's list replaces the old one instead of adding to it, so the row has to name the
    // waiters of earlier levels too.
    info->waiterIds = ConfigUtil::IntStrToIntArray(config->waiterIds);
    info->waiterLv = lv;
    // A farm that has had no customer yet gets its lines with its first.
    if (const auto queue = GetFarmQueueInfoByGridId(info->gridId)) {
        for (int line = queue->queueDic.Count(); line < info->waiterIds.Count(); ++line) queue->queueDic[line] = {};
    }
    SetAttribute(*info, AttributeType::WaiterLv, lv);
    Play(AudioName::NewWaiterAndFarmer, kWorkerSoundVolume);
}

void FarmGridMgr::DoLvUpFarmTradeTime(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->tradeLv + 1;
    // Worked out with the present star worker bonus, so the stored time already includes it.
    const float tradeTime = GetTradeTimeByLv(*info, lv);
    // The exact comparison holds because -1 is returned as a constant, never computed; a real time
    // comes from a row.
    if (tradeTime == -1) return;
    info->tradeTime = tradeTime;
    info->tradeLv = lv;
    SetAttribute(*info, AttributeType::TradeLv, lv);
    // The sound marks only the arrival at the top level; lower steps are silent.
    if (lv == GameConst::farmTradeMaxLv) Play(AudioName::ProgressFill, kProgressSoundVolume);
}

void FarmGridMgr::DoLvUpFarmer(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->farmerLv + 1;
    const auto config = GetFarmerLevelConfig(info->farmId, lv);
    if (!config) return;
    // The harvest size and the price coefficient come from the same row as the level, so all three
    // have to change together.
    info->output = config->output;
    info->farmerLv = lv;
    info->farmerPriceCoef = config->priceCoef;
    SetAttribute(*info, AttributeType::FarmerLv, lv);
    Play(AudioName::NewWaiterAndFarmer, kWorkerSoundVolume);
}

void FarmGridMgr::DoLvUpProductSpeed(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->productSpeedLv + 1;
    const auto config = GetProductSpeedLevelConfig(info->farmId, lv);
    if (!config) return;
    info->productTime = config->productTime;
    info->productSpeedLv = lv;
    // Kept apart from the farmer's coefficient, so raising one of the two levels leaves the
    // other's share of the price untouched.
    info->productSpeedPriceCoef = config->priceCoefTime;
    SetAttribute(*info, AttributeType::ProductSpeed, lv);
    Play(AudioName::ProgressFill, kProgressSoundVolume);
}

// IGame keeps its own count of the three VIP levels, which is raised even at the highest level of the farm's.

void FarmGridMgr::DoLvUpVipCustomer(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->vipCustomerLv + 1;
    // The row guards only the farm's own level and its sound; the count in IGame below is raised
    // either way.
    if (const auto config = GetVipCustomerConfig(info->farmId, lv)) {
        info->vipCustomerLv = lv;
        info->vipCustomerProportion = config->addPurchasePower;
        SetAttribute(*info, AttributeType::VipCustomerLv, lv);
        Play(AudioName::LvUpVipCustomer, kVipSoundVolume);
    }
    RaiseVipLv(kVipCustomer, info->farmId);
}

void FarmGridMgr::DoLvUpVipFarmer(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->vipFarmerLv + 1;
    if (const auto config = GetVipFarmerConfig(info->farmId, lv)) {
        info->vipFarmerAddTradeSpeed = config->addTradeSpeed;
        info->vipFarmerLv = lv;
        // The trade time depends on two levels, so it is worked out again here at the unchanged
        // trade level. The new bonus has to be in the record by now, or the old time would come
        // back.
        info->tradeTime = GetTradeTimeByLv(*info, info->tradeLv);
        SetAttribute(*info, AttributeType::VipFarmerLv, lv);
        Play(AudioName::LvUpVipWaiter, kVipSoundVolume);
    }
    RaiseVipLv(kVipFarmer, info->farmId);
}

void FarmGridMgr::DoLvUpCropStrengthen(int farmId) {
    const auto info = GetFarmInfoByFarmId(farmId);
    if (!info) return;
    const int lv = info->cropStrengthenLv + 1;
    if (const auto config = GetCropStrengthenConfig(info->farmId, lv)) {
        info->cropStrengthenLv = lv;
        // Replaces the earlier proportion, so a row holds the whole bonus of its level and not the
        // step from the one before.
        info->addPriceProportion = config->addCropPrice;
        SetAttribute(*info, AttributeType::CropStrengthenLv, lv);
        Play(AudioName::LvUpCropStrenthen, kCropSoundVolume);
    }
    RaiseVipLv(kVipCrop, info->farmId);
}

void FarmGridMgr::RaiseVipLv(int type, int farmId) {
    // IGame has slots for farms 0 to `kFarmSlots` - 1 only. A farm outside them is logged and
    // skipped here, but its own level has already risen by then.
    if (farmId < 0 || farmId >= IGame::kFarmSlots) {
        Log::Error("IGame keeps no VIP level for farm {}", farmId);
        return;
    }
    IGame::SetVIPLv(type, farmId);
}

}  // namespace fm
