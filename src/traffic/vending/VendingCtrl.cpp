/*
 * Runs the vending machines of a world: puts them up, keeps one repeating timer that stocks them,
 * and turns a tap into coins. VendingMgr holds the records, and the VendingInfo pointers used here
 * point into its list. A tap arrives through GameEvent::onGetVendingCoin, which Vending raises
 * with its record's id, so the listeners added in Init are removed when the world closes. The
 * timer is not stopped then, so stocking can run while no machine stands in the scene.
 */
#include "traffic/vending/VendingCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "farm/bubbles/BubbleMgr.h"
#include "farm/farms/FarmGridMgr.h"
#include "farm/farms/FarmInfo.h"
#include "foundation/GameEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/names/NodeName.h"
#include "foundation/names/PathUtil.h"
#include "foundation/save/ISave.h"
#include "foundation/util/GOUtil.h"
#include "scene/effects/EffectMgr.h"
#include "state/CardIndex.h"
#include "state/Data.h"
#include "state/config/builtin/GameConst.h"
#include "state/config/records/ConfigEnums.h"
#include "state/config/records/TrafficConfigs.h"
#include "state/items/AttributeMgr.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"
#include "traffic/vending/Vending.h"
#include "traffic/vending/VendingMgr.h"

namespace fm {
namespace {

constexpr float kMoneyVolume = 0.3f;
/// The build id under which every collection is counted.
constexpr int kAllVendingId = 99;
/// The bonus of the walking manager of the new-player pack.
constexpr float kManagerOutBonus = 0.2f;
constexpr const char* kManagerOutKey = "ManagerOut";

}  // namespace

VendingCtrl::VendingCtrl() : _mgr(VendingMgr::Instance()) {}

void VendingCtrl::Init() {
    // The order matters: OpenVending needs both the spawn points and the records, and clearing the
    // machine list after InitVending would lose the machines just registered.
    _mgr.InitVendingSpawnPoints();
    _mgr.InitVendingInfo();
    _mgr.InitVendingLst();
    InitListener();
    InitVending();
    StartVendingProduct();
}

void VendingCtrl::OnCloseGame() {
    _mgr.OnCloseGame();
    GameEvent::onGetVendingCoin.Remove(this, &VendingCtrl::OnGetVendingCoin);
    GameEvent::doCreateNewVending.Remove(this, &VendingCtrl::DoCreateNewVending);
}

void VendingCtrl::InitListener() {
    GameEvent::onGetVendingCoin.Add(this, &VendingCtrl::OnGetVendingCoin);
    GameEvent::doCreateNewVending.Add(this, &VendingCtrl::DoCreateNewVending);
}

void VendingCtrl::InitVending() {
    const Ptr<const VendingConfig> config = _mgr.GetVendingConfig();
    if (!config) return;
    const List<Ref<FarmInfo>> farms = FarmGridMgr::Instance().GetFarmInfos();
    int created = 0;
    for (int index = 0; index < static_cast<int>(farms.size()) && created < config->maxCount; ++index) {
        // The farm's index doubles as the place's id. With farms 0, 1 and 3 bought and room for
        // four, machines go up at 0, 1 and 3, and place 2 is the one that DoCreateNewVending fills
        // next.
        if (!farms[index] || !farms[index]->isBuy) continue;
        if (OpenVending(index)) ++created;
    }
}

bool VendingCtrl::OpenVending(int id) {
    const Ptr<VendingInfo> info = _mgr.GetVendingInfoById(id);
    if (!info) return false;
    const Ref<Vending> vending = CreateVending(info, Data::GetVendingPath(), id);
    if (!vending) return false;
    // Marked open only once the machine exists, so a failed creation leaves the place free and out
    // of the stocking.
    info->isOpen = true;
    AttributeMgr::Instance().ChangeAttributeValue(BuildType::Vending, id, AttributeType::IsBuy, 1);
    // Must come before the refresh, which reads the stock through this record.
    vending->SetVendingInfo(info);
    vending->RefreshBubbleEffect();
    _mgr.AddToVendingLst(vending);
    return true;
}

void VendingCtrl::DoCreateNewVending() {
    const int id = _mgr.GetCreateVendingId();
    // An id of -1 means that no place is free.
    if (id < 0 || !_mgr.GetVendingConfig()) return;
    OpenVending(id);
}

Ref<Vending> VendingCtrl::CreateVending(Ptr<VendingInfo> info, std::string_view modelName, int index) {
    if (!info || modelName.empty()) return {};
    const Template prefab = Template::Find(PathUtil::GetVendingPrefabPath(modelName));
    if (!prefab) {
        Log::Error("No vending machine model found: {}", modelName);
        return {};
    }
    const Ref<Node> spawnPoint = _mgr.GetVendingSpawnPointById(index);
    if (!spawnPoint) return {};
    const Ref<Node> made = prefab.Instantiate(GOUtil::FindOrCreate(NodeName::vendingNode));
    made->SetPosition(spawnPoint->Position());
    made->SetRotation(spawnPoint->Rotation());
    made->SetName(std::string(GameConst::defaultVendingName) + std::to_string(index));
    return made->GetOrAdd<Vending>();
}

void VendingCtrl::StartVendingProduct() {
    // Asking for the interval moves the cycle on, so ask just once for each wait. The last
    // interval of a cycle is what remains of its total, and it is negative when the random ones
    // overran: 60 - 65 gives -5, which becomes 0 here.
    const float interval = std::max(0.0f, _mgr.GetVendingProductIntervalTime());
    // Init comes here again for each world while the old timer may still be waiting. Without the
    // cancel, two timers would stock side by side.
    disposable.Cancel();
    disposable = Timer::After(this, interval, [this] { OnVendingProduct(); });
}

void VendingCtrl::OnVendingProduct() {
    if (const Ptr<VendingInfo> info = _mgr.GetCanStoreVending()) {
        ++info->storeCount;
        // Between worlds the record belongs to a world that has closed, and its machine is gone.
        if (const Ref<Vending> vending = _mgr.GetVendingById(info->id)) vending->RefreshBubbleEffect();
        // GetCanStoreVending gives a record only when the table has a row, so the config needs no
        // check here.
        info->isMax = info->storeCount == _mgr.GetVendingConfig()->maxStoreCount;
    }
    // Waits again even if nothing could be stocked; otherwise one round with all machines full
    // would end the stocking for good.
    StartVendingProduct();
}

void VendingCtrl::OnGetVendingCoin(int vendingId) {
    // Must come before the flag and the stock are reset below, as the amount depends on both. An
    // unknown id or an empty machine gives 0 and ends here, with no sound and nothing counted.
    double coin = _mgr.GetVendingCoinById(vendingId);
    if (coin <= 0) return;
    if (_mgr.GetIsFirstReceived()) _mgr.SetIsFirstReceived(false);
    AudioController::Instance().SoundPlay(AudioName::VendingMoney, kMoneyVolume);
    _mgr.ResetVendingInfo(vendingId);
    AttributeMgr::Instance().AddAttributeValue(BuildType::Vending, kAllVendingId, AttributeType::WorkTimes, 1);
    const Ref<Vending> vending = _mgr.GetVendingById(vendingId);
    if (!vending) return;
    // The bonuses are added together, not multiplied: 0.5 from the card and 0.2 from the manager
    // make a factor of 1.7, so 100 coins become 170.
    float factor = 1 + Data::GetOtherUpgradeAdd(CardIndex::kVending);
    if (ISave::GetInt(kManagerOutKey, 0) == 1) factor += kManagerOutBonus;
    coin *= factor;
    const Vec3 position = vending->node->Position();
    if (const Ref<EffectMgr> effects = EffectMgr::Current()) {
        effects->PlayFlyCoin(position, true, coin);
    } else {
        // With nothing to fly the coins, they still reach the purse.
        PlayerMgr::Instance().AddItem(Item::Coin, coin, ItemGetType::Normal);
    }
    if (const Ref<BubbleMgr> bubbles = BubbleMgr::Current()) bubbles->ShowMoney(coin, position, false);
}

}  // namespace fm
