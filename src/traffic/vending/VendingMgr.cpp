/*
 * Keeps the machines' records and decides which one gets stock, how long to wait for it and what
 * it pays. One number ties the parts together: a record's id is its index both in the record list
 * and among the spawn points. InitVendingSpawnPoints and OnCloseGame mark the start and end of a
 * world through hasWorld_. The records outlast the close until the next InitVendingInfo, so the
 * stocking timer can still reach them. The interval cycle lives in memory, while the
 * first-collection flag and the pay-out count are saved.
 */
#include "traffic/vending/VendingMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/SaveFile.h"
#include "foundation/names/NodeName.h"
#include "foundation/save/SaveKey.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/GameDataManager.h"
#include "state/config/records/ConfigEnums.h"
#include "state/items/AttributeMgr.h"
#include "traffic/vending/Vending.h"

namespace fm {
namespace {}  // namespace

VendingMgr::VendingMgr() {
    InitVendingConfigs();
    // Without saved values the player starts before the first collection, with no pay-outs
    // counted.
    isFirstReceived = SaveFile::Load(SaveKey::isFirstReceivedKey, true);
    receiveCount = SaveFile::Load(SaveKey::receiveCountKey, 0);
}

void VendingMgr::InitVendingConfigs() {
    _vendingConfigs = &GameDataManager::Instance().GetAllVendingConfigs();
}

void VendingMgr::InitVendingSpawnPoints() {
    _vendingSpawnPoints.clear();
    // Set before the search for the root, so GetVendingById looks through its list even in a scene
    // without spawn points.
    hasWorld_ = true;
    const Ref<Node> root = Node::Find(NodeName::vendingSpawnPoint);
    if (!root) {
        Log::Error("没有找到贩卖机刷新点根节点！");
        return;
    }
    const int count = GetVendingConfig() ? GetVendingConfig()->maxCount : 0;
    for (int index = 0; index < count; ++index) {
        // The first missing child ends the search. With a maxCount of 8 and 5 children, ids 5 to 7
        // have a record but no spawn point, so no machine can be made there.
        if (index >= root->ChildCount()) {
            Log::Error("没有找到贩卖机刷新点，index为：{}", index);
            return;
        }
        _vendingSpawnPoints.push_back(root->Child(index));
    }
}

void VendingMgr::InitVendingInfo() {
    // This ends the life of every pointer that GetVendingInfoById gave out, so the last world's
    // machines, which hold such pointers, must be gone by now.
    _vendingInfoLst.clear();
    const Ptr<const VendingConfig> config = GetVendingConfig();
    if (!config) return;
    for (int id = 0; id < config->maxCount; ++id) {
        _vendingInfoLst.push_back(VendingInfo{.id = id});
        // Takes back the mark that an earlier world may have left; OpenVending sets it to 1 once a
        // machine stands here.
        AttributeMgr::Instance().ChangeAttributeValue(BuildType::Vending, id, AttributeType::IsBuy, 0);
    }
}

void VendingMgr::InitVendingLst() {
    _vendingLst.clear();
}

void VendingMgr::OnCloseGame() {
    SaveFile::Save(SaveKey::isFirstReceivedKey, isFirstReceived);
    SaveFile::Save(SaveKey::receiveCountKey, receiveCount);
    for (const Ref<Vending>& vending : _vendingLst) {
        if (vending) vending->DoDestroy();
    }
    _vendingLst.clear();
    _vendingSpawnPoints.clear();
    hasWorld_ = false;
}

Ptr<const VendingConfig> VendingMgr::GetVendingConfig() const {
    if (!_vendingConfigs || _vendingConfigs->IsEmpty()) {
        Log::Error("贩卖机配置为空！");
        return nullptr;
    }
    return &(*_vendingConfigs)[0];
}

Ptr<VendingInfo> VendingMgr::GetVendingInfoById(int id) {
    if (id < 0 || id >= static_cast<int>(_vendingInfoLst.size())) {
        Log::Error("没有找到对应的贩卖机数据， Id为：{}", id);
        return nullptr;
    }
    return &_vendingInfoLst[id];
}

Ref<Vending> VendingMgr::GetVendingById(int id) const {
    if (!hasWorld_) {
        Log::Message("没有找到对应的贩卖机游戏物体");
        return {};
    }
    // Compares the records' ids, because the list is in the order in which the machines went up,
    // and that need not be the order of their places.
    for (const Ref<Vending>& vending : _vendingLst) {
        if (vending && vending->vendingInfo() && vending->vendingInfo()->id == id) return vending;
    }
    Log::Message("没有找到对应的贩卖机游戏物体， id为： {}", id);
    return {};
}

Ref<Node> VendingMgr::GetVendingSpawnPointById(int id) const {
    const Ptr<const VendingConfig> config = GetVendingConfig();
    if (!config) {
        Log::Error("没有找到贩卖机配置！");
        return {};
    }
    if (id > config->maxCount) {
        Log::Error("贩卖机索引已经超过了贩卖机生成最大数量，idx为：{}", id);
        return {};
    }
    // The table's count is not enough of a bound: the scene may have supplied fewer points, and
    // between worlds the list is empty.
    if (id < 0 || id >= static_cast<int>(_vendingSpawnPoints.size())) {
        Log::Error("未找到该贩卖机的刷新点位置，idx为：{}", id);
        return {};
    }
    return _vendingSpawnPoints[id];
}

int VendingMgr::GetCreateVendingId() const {
    for (const VendingInfo& info : _vendingInfoLst) {
        if (!info.isOpen) return info.id;
    }
    return -1;
}

void VendingMgr::AddToVendingLst(Ref<Vending> vending) {
    if (std::find(_vendingLst.begin(), _vendingLst.end(), vending) != _vendingLst.end()) {
        Log::Error("该贩卖机已存在！");
        return;
    }
    _vendingLst.push_back(vending);
}

Ref<Node> VendingMgr::GetDrinkVending() const {
    List<int> stocked;
    for (const VendingInfo& info : _vendingInfoLst) {
        if (info.isOpen && info.storeCount > 0) stocked.push_back(info.id);
    }
    if (stocked.empty()) return {};
    const int id = stocked[Random::Game().Range(0, static_cast<int>(stocked.size()))];
    // Between worlds the records can still show stock while the spawn points are already cleared.
    if (id >= static_cast<int>(_vendingSpawnPoints.size())) return {};
    return _vendingSpawnPoints[id];
}

Ptr<VendingInfo> VendingMgr::GetCanStoreVending() {
    const Ptr<const VendingConfig> config = GetVendingConfig();
    if (!config) return nullptr;
    List<int> empty;
    for (const VendingInfo& info : _vendingInfoLst) {
        if (info.isOpen && info.storeCount == 0) empty.push_back(info.id);
    }
    // Empty machines come first, so each open one holds something before another gets a second
    // item. The drawn id serves directly as the index of its record.
    if (!empty.empty()) return &_vendingInfoLst[empty[Random::Game().Range(0, static_cast<int>(empty.size()))]];
    // With no machine empty, stock goes in from the back. For stocks of 1, 2 and 3 and a maximum
    // of 3, id 2 is full, so id 1 gets the item.
    for (auto info = _vendingInfoLst.rbegin(); info != _vendingInfoLst.rend(); ++info) {
        if (info->isOpen && info->storeCount < config->maxStoreCount) return &*info;
    }
    return nullptr;
}

float VendingMgr::GetVendingProductIntervalTime() {
    // Until the first collection, the very first wait is 0, so a machine is stocked at once.
    // Storing 0 replaces the marker, so this happens once, and _curCount does not move, so that
    // wait is no part of a cycle.
    if (isFirstReceived && _intervalTime == kNoIntervalYet) {
        _intervalTime = 0;
        return 0;
    }
    // Adds the wait that has just passed. If the first call skipped the branch above, this adds
    // the marker's -1, which the start of the first round below sets back to 0.
    _usedTime += _intervalTime;
    if (_vendingConfigs == nullptr || _vendingConfigs->IsEmpty()) return _intervalTime;
    const VendingConfig& config = *GetVendingConfig();
    ++_curCount;
    if (_curCount > config.maxStoreCount) {
        _curCount = 1;
        _curRoundTotelTime = config.totalTime;
        _usedTime = 0;
    } else if (_curRoundTotelTime == 0) {
        _curRoundTotelTime = config.totalTime;
        _usedTime = 0;
    }
    // The last wait takes whatever the round has left. With a totalTime of 100, a maxStoreCount of
    // 3 and draws of 30 and 40, the third wait is 100 - 70 = 30, and the next call starts again at
    // count 1.
    _intervalTime = _curCount == config.maxStoreCount
                        ? _curRoundTotelTime - _usedTime
                        : Random::Game().Range(config.minIntervalTime, config.maxIntervalTime);
    return _intervalTime;
}

double VendingMgr::GetVendingCoinById(int id) {
    const Ptr<VendingInfo> info = GetVendingInfoById(id);
    if (!info) {
        Log::Error("没有找到该贩卖机的数据，vendingId为：{}", id);
        return 0;
    }
    // Leaves before anything is counted, so asking an empty machine uses up none of the fixed
    // pay-outs.
    if (info->storeCount == 0) {
        Log::Error("没有可获得的金币！");
        return 0;
    }
    const Ptr<const VendingConfig> config = GetVendingConfig();
    if (!config) return 0;
    // These pay-outs ignore how much is in stock: three items pay from the same range as one. Each
    // call here counts and saves a pay-out, so don't call this just to show a price.
    if (isFirstReceived || receiveCount < kFixedPayOuts) {
        AddReceiveCount(1);
        return Random::Game().Range(config->minIncome, config->maxIncome);
    }
    // Later pay-outs grow with the stock: a saleMin of 200, a draw of 1.5 and 2 items give 600.
    return Data::saleMin * Random::Game().Range(config->minC, config->maxC) * info->storeCount;
}

void VendingMgr::ResetVendingInfo(int id) {
    const Ptr<VendingInfo> info = GetVendingInfoById(id);
    if (!info) {
        Log::Error("贩卖机数据为空！");
        return;
    }
    info->storeCount = 0;
    info->isMax = false;
    // Comes after the stock is set to 0, so that the refresh hides the coin.
    if (const Ref<Vending> vending = GetVendingById(id)) vending->RefreshBubbleEffect();
}

void VendingMgr::FullVending() {
    if (!IGame::subscribe) return;
    // Collecting changes the list's records, so walk a copy.
    const List<Ref<Vending>> machines = _vendingLst;
    for (const Ref<Vending>& vending : machines) {
        // Goes through the machine's own handler, so the tutorial's check still applies and
        // VendingCtrl pays out through the event.
        if (vending && vending->vendingInfo() && vending->vendingInfo()->storeCount > 0) vending->OnGetVendingCoin();
    }
}

void VendingMgr::SetIsFirstReceived(bool value) {
    isFirstReceived = value;
    SaveFile::Save(SaveKey::isFirstReceivedKey, value);
}

void VendingMgr::AddReceiveCount(int count) {
    receiveCount += count;
    SaveFile::Save(SaveKey::receiveCountKey, receiveCount);
}

}  // namespace fm
