/*
 * Fills a table of visitor rows keyed by id and picks the one whose id equals the current world
 * level. GetVipAdConfig looks the row up anew on each call, while GetVipAdInfo hands out a
 * converted copy that stays the same until InitVipAdInfo runs again, even if the level changes.
 */
#include "shop/vip/VipMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "screens/main/rebirth/RebirthMgr.h"
#include "shop/vip/Ship.h"
#include "shop/vip/VipNpc.h"
#include "state/config/GameDataManager.h"

namespace fm {

VipAdInfo::VipAdInfo(const VipAdConfig& row)
    : shipModelName(row.shipModelName),
      npcModelName(row.npcModelName),
      shipMoveSpeed(row.shipMoveSpeed),
      npcMoveSpeed(row.npcMoveSpeed),
      npcAnimSpeed(row.npcAnimSpeed),
      intervalTime(row.intervalTime),
      weight(row.weight),
      coinMin(static_cast<float>(row.coinMin)),
      coinMax(static_cast<float>(row.coinMax)),
      gemMin(static_cast<float>(row.gemMin)),
      gemMax(static_cast<float>(row.gemMax)) {}

void VipMgr::InitVipAdConfigs() {
    for (const VipAdConfig& row : GameDataManager::Instance().GetAllVipAdConfig()) _vipAdConfigs[row.id] = row;
}

Ptr<const VipAdConfig> VipMgr::GetVipAdConfig() const {
    if (_vipAdConfigs.IsEmpty()) {
        Log::Error("vip视频点配置为空！");
        return nullptr;
    }
    const int worldLv = RebirthMgr::Instance().GetCurWorldLv();
    const Ptr<const VipAdConfig> row = _vipAdConfigs.Find(worldLv);
    if (!row) Log::Error("没有对应的VIP配置，worldLv为：{}", worldLv);
    return row;
}

void VipMgr::InitVipAdInfo() {
    // Made before the tables were read, the manager has no rows yet.
    if (_vipAdConfigs.IsEmpty()) InitVipAdConfigs();
    const Ptr<const VipAdConfig> row = GetVipAdConfig();
    _vipAdInfo = row ? VipAdInfo(*row) : VipAdInfo();
}

const VipAdInfo& VipMgr::GetVipAdInfo() {
    // An empty VipAdInfo fills the optional too, so a world without a row is not looked up again
    // here.
    if (!_vipAdInfo) InitVipAdInfo();
    return *_vipAdInfo;
}

Vec3 VipMgr::PointOf(Vec3& cached, std::string_view name) {
    // Zero doubles as the mark for a point not read yet. A missing point, or one standing exactly
    // at the origin, is therefore searched for again on each call.
    if (cached != Vec3{}) return cached;
    if (const Ref<Node> point = Node::Find(name)) {
        cached = point->Position();
    } else {
        Log::Error("the scene has no visitor point {}", name);
    }
    return cached;
}

}  // namespace fm
