/*
 * Holds the grid and farm records of the open world and carries the farms' levels between them and
 * the save. LoadSaveData and InitFarmGridInfos must run before InitFarmInfos, which joins each
 * farm row with its saved levels, moves levels without a row to one that has a row, and ties the
 * farm to its grid. DeriveValues then turns the levels into the prices, times and ids that play
 * uses. SaveData copies the levels back from the records, so OnCloseGame calls it before it
 * empties the lists.
 */
#include "farm/farms/FarmGridMgr.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"
#include "engine/storage/StoredValue.h"
#include "farm/farms/FarmGrid.h"
#include "foundation/save/SaveKey.h"
#include "foundation/util/ConfigUtil.h"
#include "state/config/GameDataManager.h"
#include "state/items/AttributeMgr.h"

namespace fm {
namespace {

/// The level nearest to `level` for which the farm has a row, the lower of two as near; -1 if it has none.
template <class Row>
int NearestLevel(const Table<Row>& table, int farmId, int level) {
    // A farm's rows take up one range of keys, so a level is its key less the range's first key.
    // With rows for levels 1, 2 and 5, a saved 3 becomes 2, and a saved 4 becomes 5. With rows for
    // 2 and 4 only, a saved 3 is equally near to both and becomes 2.
    const int first = FarmLevelKey(farmId, 0);
    const int last = FarmLevelKey(farmId, kFarmKeyStride - 1);
    // Without the clamp, a level far out of range would give a key among another farm's rows. The
    // search also relies on the table being sorted by id.
    const int key = std::clamp(FarmLevelKey(farmId, level), first, last);
    const auto above = std::ranges::lower_bound(table, key, {}, &Row::id);
    int nearest = -1;
    int distance = std::numeric_limits<int>::max();
    // The neighbours in the table may belong to the farms before and after, so each counts only
    // inside this farm's range.
    if (above != table.begin() && std::prev(above)->id >= first) {
        nearest = std::prev(above)->id;
        distance = key - nearest;
    }
    // Strictly less, so that the lower level wins a tie.
    if (above != table.end() && above->id <= last && above->id - key < distance) nearest = above->id;
    return nearest < 0 ? -1 : nearest - first;
}

// Price levels are taken to run from 1 to the highest without gaps, so a clamp is enough: with a
// highest level of 50, a saved 60 becomes 50 and a saved 0 becomes 1.
int NearestLevel(const PriceLevelTable& table, int farmId, int level) {
    const int highest = table.MaxLevel(farmId);
    return highest < 1 ? -1 : std::clamp(level, 1, highest);
}

template <class Table>
void MendLevel(const Table& table, const FarmInfo& info, int& level, const char* kind) {
    // A level that has its row is left alone. If the farm has no rows of this kind, the level also
    // stays as it was, and DeriveValues finds the row missing later.
    if (table.Find(FarmLevelKey(info.farmId, level))) return;
    const int nearest = NearestLevel(table, info.farmId, level);
    if (nearest < 0) {
        Log::Error("Farm {} has no rows of {} levels at all", info.farmId, kind);
        return;
    }
    Log::Error("Farm {}: the saved ({}) {} level {} has no row; it becomes the nearest level that has one, {}",
               info.farmId, SaveKey::farmInfoSaveDataKey, kind, level, nearest);
    level = nearest;
}

/// The entries of a stored list of farm levels that does not read whole: each entry that reads, and of one that does
/// not, each field that does; the rest keeps its first value, and is logged. Nothing when it is not a list.
std::optional<List<FarmInfoSaveData>> SalvageSaveData(const Json& stored) {
    const auto* items = stored.As<Json::Items>();
    // Distinct from an empty list, which comes back as a list without entries.
    if (!items) return std::nullopt;
    List<FarmInfoSaveData> salvaged;
    for (const Json& item : *items) {
        // Added before it is read, so that a damaged entry still takes its place. Levels are
        // matched by position: dropping entry 2 would hand the levels of entry 3 to the wrong
        // farm.
        FarmInfoSaveData& entry = salvaged.emplace_back();
        if (FromJson(item, entry)) continue;
        // The failed read may have filled some fields already; start from first values again.
        entry = {};
        const int farmId = salvaged.Count() - 1;
        if (!item.As<Json::Members>()) {
            Log::Error("The stored ({}) levels of farm {} cannot be read; it starts again at its first levels",
                       SaveKey::farmInfoSaveDataKey, farmId);
            continue;
        }
        // The names must stand in the same order as Fields(), since each call below takes the next
        // name off the front. The comma fold runs from left to right, which keeps names and fields
        // paired.
        std::string_view names = FarmInfoSaveData::kFieldNames;
        std::apply(
            [&](auto&... field) {
                const auto read = [&](auto& value) {
                    const std::string_view name = TakeFieldName(names);
                    const Json* member = item.Find(name);
                    // A field that was never stored is no damage: it keeps its first value and
                    // nothing is logged.
                    if (!member) return;
                    // Read into a copy, so that a failed read cannot leave the field half written.
                    auto parsed = value;
                    if (FromJson(*member, parsed)) {
                        value = parsed;
                        return;
                    }
                    Log::Error("The stored ({0}) {2} of farm {1} cannot be read; it takes its first value",
                               SaveKey::farmInfoSaveDataKey, farmId, name);
                };
                (read(field), ...);
            },
            entry.Fields());
    }
    return salvaged;
}

}  // namespace

FarmGridMgr::FarmGridMgr() {
    InitAllConfigs();
}

// Keeps the addresses of the tables, not copies, so the tables must stay where they are as long as
// this object is used. Closing a world leaves these pointers in place for the next one.
void FarmGridMgr::InitAllConfigs() {
    const auto& data = GameDataManager::Instance();
    _farmPriceLevelConfigs = &data.GetAllFarmPriceLevelConfig();
    _farmPriceGradeConfigs = &data.GetAllFarmPriceGradeConfig();
    _farmTradeLevelConfigs = &data.GetAllFarmTradeTimeLevelConfig();
    _waiterLvUpConfigs = &data.GetAllWaiterLvUpConfig();
    _farmFarmerLevelConfigs = &data.GetAllFarmFarmerLevelConfig();
    _farmProductSpeedLevelConfigs = &data.GetAllFarmProductSpeedLevelConfig();
    _vipCustomerConfigs = &data.GetAllVipCustomerConfig();
    _vipFarmerConfigs = &data.GetAllVipFarmerConfig();
    _cropStrengthenConfigs = &data.GetAllCropStrengthenConfig();
}

// A world's life.

void FarmGridMgr::LoadSaveData() {
    const Json* stored = Storage::Find(StorageTable::SaveFile, SaveKey::farmInfoSaveDataKey);
    if (!stored) {
        // "New save data"
        Log::Message("新建SaveData");
        // Cleared because the list may still hold the levels of the world that was open before;
        // OnCloseGame does not empty it.
        _farmInfoSaveDatas.clear();
        return;
    }
    // A failed read may leave the list half filled. That does no harm, as both ways on from here
    // replace or clear it.
    if (FromJson(*stored, _farmInfoSaveDatas)) return;
    // One damaged entry must not cost the levels of every farm: what can be read of the list is kept.
    auto salvaged = SalvageSaveData(*stored);
    if (!salvaged) {
        // "The save data is empty: something went wrong"
        Log::Message("SaveData空的出错了");
        Log::Error("The stored farm levels ({}) are not a list; every farm starts again at its first levels",
                   SaveKey::farmInfoSaveDataKey);
        _farmInfoSaveDatas.clear();
        return;
    }
    _farmInfoSaveDatas = std::move(*salvaged);
}

void FarmGridMgr::InitFarmGridInfos() {
    const auto& rows = GameDataManager::Instance().GetAllFarmGridConfigs();
    for (int i = 0; i < rows.Count(); ++i) {
        const FarmGridConfig& row = rows[i];
        // "The grid ids of the farm grid table do not run on"
        if (row.id != i) Log::Error("农场格子配置唯一Id不连续！ gridId为：  {}", row.id);
        // The record takes the row's own id, also when that differs from its place.
        _farmGridInfos.push_back({.gridId = row.id, .nodeName = row.nodeName});
    }
}

void FarmGridMgr::InitFarmInfos() {
    const auto& rows = GameDataManager::Instance().GetAllFarmBaseConfigs();
    for (int i = 0; i < rows.Count(); ++i) {
        const FarmBaseConfig& row = rows[i];
        auto info = std::make_unique<FarmInfo>();
        info->farmId = row.id;
        info->farmNameId = row.nameId;
        info->iconName = row.iconName;
        info->gridId = row.gridId;
        info->position = ConfigUtil::VecStrToVec3(row.position);
        info->cropType = row.farmType;
        info->conditionId = row.conditionId;
        info->buyCostId = row.buyCostId;
        info->buyCostNum = row.buyCostNum;
        info->des = row.des;
        info->maxQueueLenght = row.maxQueueLenght;
        info->worldIds = ConfigUtil::IntStrToIntArray(row.worldIds);

        // A farm may stand in several worlds; a row that names the same world twice still lists
        // the farm there once.
        for (const int world : info->worldIds) {
            auto& farms = _worldIdFarmIdsMap[world];
            if (std::ranges::find(farms, info->farmId) == farms.end()) farms.push_back(info->farmId);
        }

        // A table with more rows than the save gets fresh entries. With 3 saved entries and 5
        // rows, rows 3 and 4 each add one, so index i exists by the next line.
        if (!_farmInfoSaveDatas.HasIndex(i)) _farmInfoSaveDatas.push_back({});
        // Copies only the saved part of the record; what was just read from the table stays.
        static_cast<FarmInfoSaveData&>(*info) = _farmInfoSaveDatas[i];
        // Before the attributes and DeriveValues, so that both work with the mended levels.
        MendLevels(*info);

        SetAttribute(*info, AttributeType::IsBuy, info->isBuy ? 1 : 0);
        SetAttribute(*info, AttributeType::PriceLv, info->priceLv);
        SetAttribute(*info, AttributeType::TradeLv, info->tradeLv);
        SetAttribute(*info, AttributeType::FarmerLv, info->farmerLv);
        SetAttribute(*info, AttributeType::ProductSpeed, info->productSpeedLv);
        SetAttribute(*info, AttributeType::WaiterLv, info->waiterLv);
        SetAttribute(*info, AttributeType::VipCustomerLv, info->vipCustomerLv);
        SetAttribute(*info, AttributeType::VipFarmerLv, info->vipFarmerLv);
        SetAttribute(*info, AttributeType::CropStrengthenLv, info->cropStrengthenLv);

        if (info->gridId > _farmInfos.Count()) {
            // "A grid id is repeated in the farm table"
            Log::Error("农场表中 gridId重复，gridId为：{}", info->gridId);
            continue;
        }
        // The list owns the record through a pointer, so this reference, and the one the grid
        // keeps, stay good while the list grows. `info` is empty from here on.
        FarmInfo& listed = *_farmInfos.emplace_back(std::move(info));
        const auto grid = GetGridInfoById(listed.gridId);
        // The first farm that names a grid gets it. A later one, or one whose grid does not exist,
        // stays in the list without a grid and without derived values.
        if (!grid || grid->farmInfo) continue;
        grid->farmInfo = &listed;
        DeriveValues(listed);
    }
}

void FarmGridMgr::MendLevels(FarmInfo& info) const {
    MendLevel(*_farmPriceLevelConfigs, info, info.priceLv, "price");
    MendLevel(*_farmTradeLevelConfigs, info, info.tradeLv, "trade time");
    MendLevel(*_waiterLvUpConfigs, info, info.waiterLv, "receptionist");
    MendLevel(*_farmFarmerLevelConfigs, info, info.farmerLv, "worker");
    MendLevel(*_farmProductSpeedLevelConfigs, info, info.productSpeedLv, "production speed");
    MendLevel(*_vipCustomerConfigs, info, info.vipCustomerLv, "VIP customer");
    MendLevel(*_vipFarmerConfigs, info, info.vipFarmerLv, "VIP worker");
    MendLevel(*_cropStrengthenConfigs, info, info.cropStrengthenLv, "crop strengthening");
}

// Works through the levels in a fixed order and stops at the first missing row, returning false.
// What comes before it is already updated, and the rest keeps its earlier values: without a worker
// row, the price and receptionists are new, but output, times and VIP values are not.
bool FarmGridMgr::DeriveValues(FarmInfo& info) {
    const auto missing = [&info](const char* kind, int level) {
        Log::Error("Farm {} has no {} row for level {}", info.farmId, kind, level);
        return false;
    };
    const auto price = GetPriceLvUpConfig(info.farmId, info.priceLv);
    if (!price) return missing("price", info.priceLv);
    // A missing grade row does not stop the work: the multiplier and the model keep their earlier
    // values.
    if (const auto grade = GetPriceGradeConfig(info.farmId, price->grade)) {
        info.priceMutiple = grade->mutiple;
        info.modelName = grade->modelName;
    }
    info.priceGrade = price->grade;
    info.sellItemId = price->sellItemId;
    info.outputCropId = price->outputCropId;

    const auto waiter = GetWaiterLevelConfig(info.farmId, info.waiterLv);
    if (!waiter) return missing("receptionist", info.waiterLv);
    info.waiterIds = ConfigUtil::IntStrToIntArray(waiter->waiterIds);

    const auto farmer = GetFarmerLevelConfig(info.farmId, info.farmerLv);
    if (!farmer) return missing("worker", info.farmerLv);
    info.output = farmer->output;
    info.farmerPriceCoef = farmer->priceCoef;

    const auto speed = GetProductSpeedLevelConfig(info.farmId, info.productSpeedLv);
    if (!speed) return missing("production speed", info.productSpeedLv);
    info.productTime = speed->productTime;
    info.productSpeedPriceCoef = speed->priceCoefTime;

    const auto vipCustomer = GetVipCustomerConfig(info.farmId, info.vipCustomerLv);
    if (!vipCustomer) return missing("VIP customer", info.vipCustomerLv);
    info.vipCustomerProportion = vipCustomer->addPurchasePower;

    const auto vipFarmer = GetVipFarmerConfig(info.farmId, info.vipFarmerLv);
    if (!vipFarmer) return missing("VIP worker", info.vipFarmerLv);
    info.vipFarmerAddTradeSpeed = vipFarmer->addTradeSpeed;

    info.tradeTime = GetTradeTimeByLv(info, info.tradeLv);

    const auto crop = GetCropStrengthenConfig(info.farmId, info.cropStrengthenLv);
    if (!crop) return missing("crop strengthening", info.cropStrengthenLv);
    info.addPriceProportion = crop->addCropPrice;
    return true;
}

void FarmGridMgr::SaveData() {
    // With no farms loaded, as after OnCloseGame, there is nothing newer to write, and the stored
    // levels stay untouched.
    if (_farmInfos.empty()) return;
    // By farm id rather than by place in the list, which a refused row would shift.
    for (const auto& info : _farmInfos) {
        if (!_farmInfoSaveDatas.HasIndex(info->farmId)) continue;
        // Takes only the saved part of the record; derived values are worked out again at the next
        // load.
        _farmInfoSaveDatas[info->farmId] = static_cast<const FarmInfoSaveData&>(*info);
    }
    SaveFile::Save(SaveKey::farmInfoSaveDataKey, _farmInfoSaveDatas);
}

void FarmGridMgr::OnCloseGame() {
    for (const auto& [gridId, farmGrid] : _farmGridsDic) {
        // An entry may be null when its farm object is already gone.
        if (farmGrid) farmGrid->OnCloseGame();
    }
    // Must come before the lists are cleared: with no farm records left, SaveData returns without
    // writing.
    SaveData();
    _waiterDic.Clear();
    _farmGridsDic.Clear();
    _farmGridInfos.clear();
    _farmInfos.clear();
    _worldIdFarmIdsMap.Clear();
    _farmGridQueueDic.Clear();
}

// Puts the farms back to unbought and five of their levels back to 1. The VIP customer, VIP worker
// and crop strengthening levels are kept. Only the records change here; SaveData is what writes
// them out.
void FarmGridMgr::OnRebirth() {
    for (const auto& info : _farmInfos) {
        info->waiterLv = 1;
        info->priceLv = 1;
        info->tradeLv = 1;
        info->farmerLv = 1;
        info->productSpeedLv = 1;
        info->isBuy = false;
    }
}

void FarmGridMgr::SetAttribute(const FarmInfo& info, AttributeType kind, int value) {
    AttributeMgr::Instance().ChangeAttributeValue(BuildType::Farm, info.farmId, kind, value);
}

}  // namespace fm
